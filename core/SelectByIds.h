// Picks the records of a catalogue by id, in the order of the ids (unknown ids are skipped).
#pragma once

#include <string>
#include <vector>

template <class List>
List SelectByIds(const List& catalogue, const std::vector<std::string>& ids) {
    List out;
    for (const auto& id : ids)
        for (const auto& item : catalogue)
            if (item->ID == id) {
                out.push_back(item);
                break;
            }
    return out;
}
