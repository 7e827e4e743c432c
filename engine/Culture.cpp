// The fixed table of the five cultures.
#include "engine/Culture.h"

#include "engine/Log.h"

#include <string>

namespace engine {
namespace {

// Supplies separators, date patterns and names for five cultures from data built into the program.
// A lookup by name goes from Get or Exists to Find, which runs SameName over the objects that
// Cultures wraps around these rows on first use; month and day names go through Pick. Each object
// keeps a reference to its row, and the rows view string literals, so these tables must live as
// long as the objects. Row order matters: row 0 is both the fallback of Get and the answer of
// Invariant.
const CultureData kData[] = {
    {"en-US", ".", ",", "/", ":", "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "AM", "PM", "",
     {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
      "November", "December"},
     {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
     {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
     {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},
    {"it-IT", ",", ".", "/", ":", "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "", "", "",
     {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
      "novembre", "dicembre"},
     {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"},
     {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
     {"dom", "lun", "mar", "mer", "gio", "ven", "sab"}},
    {"fr-FR", ",", "\u202F", "/", ":", "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "", "", "\u202F",
     {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
      "novembre", "décembre"},
     {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."},
     {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
     {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."}},
    {"de-DE", ",", ".", ".", ":", "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm", "HH:mm:ss", "", "", "\u00A0",
     {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
      "November", "Dezember"},
     {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
     {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}},
    {"es-ES", ",", ".", "/", ":", "dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "H:mm", "H:mm:ss", "", "",
     "\u00A0",
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
      "noviembre", "diciembre"},
     {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sept", "oct", "nov", "dic"},
     {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
     {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"}},
};

// Built on first use, so other files' static initialisers may already ask for a culture.
const Culture (&Cultures())[5] {
    // The five rows are spelled out here and in the return type, so a row added to kData stays
    // unreachable until both are extended.
    static const Culture cultures[] = {Culture(kData[0]), Culture(kData[1]), Culture(kData[2]),
                                       Culture(kData[3]), Culture(kData[4])};
    return cultures;
}

// Folds only ASCII letters, by hand, so the C locale has no influence: "IT-it" matches "it-IT",
// while other bytes must be identical.
bool SameName(std::string_view a, std::string_view b) {
    // Equal lengths keep b[i] in range in the loop below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Gives null for an unknown name without logging, so Exists can ask quietly while Get adds the
// warning.
const Culture* Find(std::string_view name) {
    for (const Culture& c : Cultures())
        if (SameName(c.name(), name)) return &c;
    return nullptr;
}

std::string_view Pick(const auto& names, int index) {
    // The sign is tested before the cast below, where a negative index would turn into a huge
    // size_t.
    if (index < 0 || index >= static_cast<int>(names.size())) return {};
    return names[static_cast<size_t>(index)];
}

}  // namespace

const Culture& Culture::Get(std::string_view name) {
    if (const Culture* c = Find(name)) return *c;
    Log::Warning("unknown culture \"" + std::string(name) + "\", using en-US");
    return Cultures()[0];
}

const Culture& Culture::Invariant() { return Cultures()[0]; }

bool Culture::Exists(std::string_view name) { return Find(name) != nullptr; }

// Months count from 1 and the array from 0: month 12 reads index 11, and month 0 becomes -1, which
// Pick answers with an empty view.
std::string_view Culture::MonthName(int month) const { return Pick(data_.monthNames, month - 1); }
std::string_view Culture::AbbreviatedMonthName(int month) const {
    return Pick(data_.abbreviatedMonthNames, month - 1);
}
// No shift here: day 0 is Sunday, the first entry, which matches the numbering of
// DateTime::DayOfWeek.
std::string_view Culture::DayName(int dayOfWeek) const { return Pick(data_.dayNames, dayOfWeek); }
std::string_view Culture::AbbreviatedDayName(int dayOfWeek) const {
    return Pick(data_.abbreviatedDayNames, dayOfWeek);
}

}  // namespace engine
