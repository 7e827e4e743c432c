// The five cultures the game formats and parses numbers and dates with: a fixed table,
// never the operating system's locales, so output is the same on every machine.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// Separators, patterns and names of one culture. Patterns use the custom date
// format letters of TextFormat ("dd/MM/yyyy", "HH:mm"); '/' and ':' in a pattern
// stand for the culture's date and time separators.
struct CultureData {
    std::string_view name;
    std::string_view decimalSeparator;
    // fr-FR groups with U+202F (narrow no-break space), as current CLDR data does;
    // the same character separates the number from '%' there.
    std::string_view groupSeparator;
    std::string_view dateSeparator;
    std::string_view timeSeparator;
    std::string_view shortDatePattern;
    std::string_view longDatePattern;
    std::string_view shortTimePattern;
    std::string_view longTimePattern;
    std::string_view amDesignator;
    std::string_view pmDesignator;
    // Put between the number and '%' by the standard "P" format ("" for none).
    std::string_view percentSpace;
    std::array<std::string_view, 12> monthNames;
    std::array<std::string_view, 12> abbreviatedMonthNames;
    std::array<std::string_view, 7> dayNames;  // Sunday first
    std::array<std::string_view, 7> abbreviatedDayNames;
};

class Culture {
public:
    // "en-US", "it-IT", "fr-FR", "de-DE", "es-ES" (case-insensitive); any other name
    // logs a warning and gives en-US.
    static const Culture& Get(std::string_view name);
    // Machine-readable texts: the rules of en-US.
    static const Culture& Invariant();
    // True when name is one of the five cultures.
    static bool Exists(std::string_view name);

    const std::string& name() const { return name_; }
    std::string_view decimalSeparator() const { return data_.decimalSeparator; }
    std::string_view groupSeparator() const { return data_.groupSeparator; }
    std::string_view negativeSign() const { return "-"; }
    std::string_view percentSymbol() const { return "%"; }
    std::string_view dateSeparator() const { return data_.dateSeparator; }
    std::string_view timeSeparator() const { return data_.timeSeparator; }
    std::string_view shortDatePattern() const { return data_.shortDatePattern; }
    std::string_view longDatePattern() const { return data_.longDatePattern; }
    std::string_view shortTimePattern() const { return data_.shortTimePattern; }
    std::string_view longTimePattern() const { return data_.longTimePattern; }
    std::string_view amDesignator() const { return data_.amDesignator; }
    std::string_view pmDesignator() const { return data_.pmDesignator; }
    std::string_view percentSpace() const { return data_.percentSpace; }
    // month 1..12, dayOfWeek 0 (Sunday)..6; out of range gives "".
    std::string_view MonthName(int month) const;
    std::string_view AbbreviatedMonthName(int month) const;
    std::string_view DayName(int dayOfWeek) const;
    std::string_view AbbreviatedDayName(int dayOfWeek) const;

    explicit Culture(const CultureData& data) : data_(data), name_(data.name) {}
    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

private:
    const CultureData& data_;
    std::string name_;
};

}  // namespace engine
