#pragma once
// The table of a batch: a row a motor and a totals row, for a terminal, as
// CSV or as JSON. Its columns are one table, BatchTableColumns, with each
// column's title, JSON key, unit, alignment and how its cell and its total
// are made; the three writers walk it, so a column is added or moved in one
// place and every form follows.
//
//   Motor -> each column's cell (Figures: the window's texts for a
//   terminal, plain numbers for a file) -> TextTable | CsvTable | JsonTable
//   Totals: the sums of the rows, written whole in files
//
// A row's figures are the window's texts; the totals are sums, not figures
// of the window: every digit in CSV and JSON, the chosen notation in text.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_format.h"
#include "export/batch_motor.h"
#include "export/table_text.h"

namespace vorn::batch {

struct Totals {
    int m_nMotors = 0;
    int m_nWithCost = 0;
    double m_dPowerIn = 0;
    double m_dLoss = 0;
    double m_dEnergy = 0;
    double m_dCost = 0;

    // False, and nothing added, when a sum would go beyond the doubles.
    bool Add(const Motor& m);
    // "costs of 2 of 3 motors" where some motors have no cost; else empty.
    // English, or in the user's language for a person (the text answer).
    std::string Note(bool person = false) const;
};

// Texts of the figures: plain numbers for a file, the window's texts for a
// terminal.
class Figures {
public:
    Figures(const PrecisionSettings& precision, bool plain);
    std::string Number(double value) const { return FormatNumber(value, m_precision); }
    std::string Number(const std::optional<double>& value) const {
        return value ? Number(*value) : std::string();
    }
    void AppendNumber(std::string& out, double value) const {
        vorn::AppendNumber(out, value, m_precision);
    }
    void AppendNumber(std::string& out, const std::optional<double>& value) const {
        if (value)
            AppendNumber(out, *value);
    }
    // A sum: every digit for a file, which a program reads back to the
    // same double; the chosen notation for a terminal.
    std::string Total(double value) const;
    std::string TotalCost(const std::optional<double>& cost) const;
    std::string Cost(const std::optional<double>& cost) const;

private:
    PrecisionSettings m_precision;
    bool m_bPlain;
};

// How a column's cells are written in each form.
enum class CellKind {
    Name,   // someone else's text: one line in the text, defused in CSV, a JSON string
    Word,   // a word of the program's own ("torque"): a JSON string, or null when empty
    Note,   // a sentence of the program's: quoted in CSV where it must be; as Word in JSON
    Figure, // a number: a JSON number, or null when empty
};

struct BatchTableColumn {
    std::string_view m_strTitle;        // text and CSV; a quantity's title gets the run's unit
    std::string_view m_strKey;          // JSON
    std::string_view m_strUnit;         // what JSON's "units" names; empty: none
    std::optional<Quantity> m_quantity; // the title and unit are the quantity's in this run
    CellAlign m_nAlign;
    CellKind m_nKind;
    // Appends the motor's cell to the text.
    void (*m_cell)(const Motor&, const Figures&, std::string& out);
    // The totals row's cell; nullptr: empty there, and no sum in JSON.
    std::string (*m_total)(const Totals&, const Figures&) = nullptr;
};

// The columns, left to right.
std::span<const BatchTableColumn> BatchTableColumns();

// The units the table shows the quantities in, by Quantity.
using OutUnits = std::array<int, 3>;

// The CSV table, written as the motors come so that a large batch is never
// held twice.
class CsvTable {
public:
    // With a sink the table goes to it in blocks as it is made, and Finish
    // hands it the rest; without one the whole table is kept (`expected`
    // is its size, reserved at once) and Finish returns it.
    CsvTable(const OutUnits& units, const PrecisionSettings& precision, std::size_t expected,
             BatchSink sink);
    void Add(const Motor& m);
    // Without a motor there is no table, not even a heading and a total.
    std::string Finish(const Totals& totals);

private:
    Figures m_figures;
    std::vector<std::string> m_titles; // the heading, written before the first motor
    BatchSink m_sink;
    std::string m_strOut;
    std::string m_strCell; // a text cell before it is quoted, reused

    template <std::size_t I> void AddCell(const Motor& m);
};

// The table aligned for a terminal; empty without a motor.
std::string TextTable(const OutUnits& units, const std::vector<Motor>& motors, const Totals& totals,
                      const PrecisionSettings& precision);

// The JSON document: the units, a row a motor with its line, the totals and
// the count of rows that failed. Without a motor it is still a document, with
// nothing summed.
std::string JsonTable(const OutUnits& units, const std::vector<Motor>& motors, const Totals& totals,
                      const PrecisionSettings& precision, int failed);

} // namespace vorn::batch
