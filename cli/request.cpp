#include "cli/request.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <vector>

#include "core/estimate.h"
#include "core/number_format.h"
#include "export/text.h"
#include "export/typed_value.h"
#include "language/translate.h"
#include "settings/settings.h"

namespace vorn::cli {

namespace {

using language::Arg;
using language::Tr;

// A mistake found while checking: the line that says what it is.
struct Mistake {
    std::string m_strLine;
};

// The arguments are UTF-8 on every system (system/arguments.h), and so are
// the paths made from them.
NamedFile FileOf(const std::string& name) {
    return {name, std::filesystem::path(std::u8string(name.begin(), name.end()))};
}

// One of a few words, in any case; the index of the word or a mistake.
template <std::size_t N>
int OneOf(const char* option, const std::string& value,
          const std::array<std::string_view, N>& words) {
    for (std::size_t i = 0; i < N; ++i)
        if (SameWord(value, words[i]))
            return static_cast<int>(i);
    static_assert(N == 2 || N == 3);
    if constexpr (N == 2)
        //: %1 the option, %2 the value as typed in quotes, %3 and %4 keywords that stay English
        throw Mistake{Arg(Tr("Usage", "%1: %2 is not %3 or %4"),
                          {option, Quoted(value), words[0], words[1]})};
    else
        //: %1 the option, %2 the value as typed in quotes, %3 to %5 keywords that stay English
        throw Mistake{Arg(Tr("Usage", "%1: %2 is not %3, %4 or %5"),
                          {option, Quoted(value), words[0], words[1], words[2]})};
}

// What is wrong with an option's value: "--speed: 'x' is not a number".
std::string OptionSays(std::string_view option, std::string_view reason) {
    //: %1 an option (--speed) or "the settings' value for --rate", %2 what is wrong
    return Arg(Tr("Usage", "%1: %2"), {option, reason});
}

double Number(const char* option, std::string_view text) {
    const auto read = ReadNumber(text);
    if (const auto* failure = std::get_if<ReadFailure>(&read))
        throw Mistake{OptionSays(option, failure->m_strReason)};
    return std::get<TypedNumber>(read).m_dValue;
}

// A whole number between white space, with or without its sign.
std::optional<int> WholeNumber(const std::string& text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    std::string_view digits = text;
    digits.remove_prefix(std::min(digits.size(), digits.find_first_not_of(space)));
    digits = digits.substr(0, digits.find_last_not_of(space) + 1);
    if (digits.starts_with('+') && !digits.substr(1).starts_with('-'))
        digits.remove_prefix(1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// A voltage or power factor: a number, and not 0, which leaves the
// estimate without figures.
void NotZero(const char* option, std::string_view text) {
    if (Number(option, text) == 0.0)
        //: %1 the option (--voltage) or "the settings' value for --voltage"
        throw Mistake{Arg(Tr("Usage", "%1: must not be 0"), {option})};
}

void PowerFactorInRange(const char* option, std::string_view text) {
    NotZero(option, text);
    const double pf = ParseNumber(text);
    if (pf > 1 || pf < -1)
        throw Mistake{OptionSays(option, Tr("Core", kPowerFactorMessage))};
}

// A percentage above 0 and at most 100, with or without "%".
void Efficiency(const std::string& value) {
    std::string_view trimmed = TrimBlanks(value);
    if (!trimmed.empty() && trimmed.back() == '%')
        trimmed.remove_suffix(1);
    const double e = Number("--efficiency", trimmed);
    if (!(e > 0 && e <= 100))
        //: %1 the value as typed, in quotes
        throw Mistake{Arg(Tr("Usage", "--efficiency: %1 is not a percentage above 0 and at most "
                                      "100"),
                          {Quoted(value)})};
}

const std::optional<std::string>& QuantityOption(const Options& o, Quantity q) {
    switch (q) {
    case Quantity::Speed:
        return o.m_speed;
    case Quantity::Torque:
        return o.m_torque;
    case Quantity::Power:
        break;
    }
    return o.m_power;
}

std::optional<TypedQuantity> ReadQuantityOption(const Options& o, Quantity q) {
    const std::optional<std::string>& value = QuantityOption(o, q);
    if (!value)
        return std::nullopt;
    const auto read = ReadQuantity(*value, q, FirstStartUnit(q));
    if (const auto* failure = std::get_if<ReadFailure>(&read))
        throw Mistake{OptionSays("--" + std::string(QuantityName(q)), failure->m_strReason)};
    return std::get<TypedQuantity>(read);
}

// The voltage and power-factor texts kept for each supply.
std::string& KeptVoltage(CCalcState& s, SupplyType supply) {
    switch (supply) {
    case SupplyType::DC:
        return s.m_strDCVoltage;
    case SupplyType::SinglePhase:
        return s.m_strOneVoltage;
    case SupplyType::ThreePhase:
        break;
    }
    return s.m_strThreeVoltage;
}

std::string& KeptPowerFactor(CCalcState& s, SupplyType supply) {
    return supply == SupplyType::SinglePhase ? s.m_strOnePF : s.m_strThreePF;
}

std::string_view SupplyCaption(SupplyType supply) {
    return kSupplyTable[static_cast<std::size_t>(supply)].m_strCaption;
}

// Whether every text the answer could show is a figure: finite values can
// still give one beyond the doubles (1e300 rpm at 1e300 lb-in), which the
// window spells "Infinity" or "Undefined".
bool WithinTheDoubles(const CCalcState& s, bool withRows) {
    const auto figure = [](const std::string& shown) {
        return shown.find(kTextInfinite) == std::string::npos &&
               shown.find(kTextUndefined) == std::string::npos;
    };
    const auto all = [&figure](const auto& texts) {
        return std::all_of(texts.begin(), texts.end(), figure);
    };
    if (!all(s.m_strSpeedPane) || !all(s.m_strTorquePane) || !all(s.m_strPowerPane))
        return false;
    if (!withRows)
        return true;
    return std::all_of(s.m_rows.begin(), s.m_rows.end(), [&figure](const EstimateRow& row) {
        return figure(row.m_strCurrent) && figure(row.m_strPowerIn) && figure(row.m_strLoss) &&
               figure(row.m_strCost);
    });
}

// Names a value that the settings file gave in place of the option.
std::string Kept(std::string_view option) {
    //: stands where an option's name would in a mistake: "%1: must not be 0"; %1 the option
    return Arg(Tr("Usage", "the settings' value for %1"), {option});
}

class Checker {
public:
    Checker(const Options& options, const SettingsFile& settings) : m_o(options) {
        WindowSettings window;
        LoadSettings(settings, m_r.m_state, window);
    }

    Request Check() {
        CheckOutput();
        CheckPrecision();
        if (m_o.m_batch) {
            CheckBatch();
        } else {
            for (Quantity q : kQuantities)
                m_known[static_cast<std::size_t>(q)] = ReadQuantityOption(m_o, q);
            CheckCalculation();
        }
        m_r.m_bSkipBadRows = m_o.m_bSkipBadRows;
        return std::move(m_r);
    }

private:
    bool EstimateAsked() const {
        return m_o.m_supply || m_o.m_voltage || m_o.m_powerFactor || m_o.m_hrDay || m_o.m_dayWk ||
               m_o.m_wkYr || m_o.m_rate;
    }

    void CheckOutput() {
        if (m_o.m_format) {
            constexpr std::array<std::string_view, 3> formats = {"text", "csv", "json"};
            m_r.m_nFormat = static_cast<OutputFormat>(OneOf("--format", *m_o.m_format, formats));
            m_r.m_bFormatGiven = true;
        }
        if (m_o.m_output) {
            if (m_o.m_output->empty())
                throw Mistake{std::string(Tr("Usage", "--output: no file name"))};
            if (*m_o.m_output != "-")
                m_r.m_output = FileOf(*m_o.m_output);
        }
        if (m_o.m_report) {
            const std::string& report = *m_o.m_report;
            if (report.size() < 4 ||
                !SameWord(std::string_view(report).substr(report.size() - 4), ".pdf"))
                //: %1 the file's name as typed, in quotes
                throw Mistake{
                    Arg(Tr("Usage", "--report: %1 does not end in .pdf"), {Quoted(*m_o.m_report)})};
            m_r.m_report = FileOf(*m_o.m_report);
        }
    }

    void CheckPrecision() {
        PrecisionSettings& p = m_r.m_state.m_precision;
        if (m_o.m_notation) {
            constexpr std::array<std::string_view, 3> notations = {"auto", "scientific", "fixed"};
            p.m_nType = static_cast<PrecisionType>(OneOf("--notation", *m_o.m_notation, notations));
        }
        if (m_o.m_places) {
            const std::optional<int> places = WholeNumber(*m_o.m_places);
            if (!places || *places < 0 || *places > 10)
                //: %1 the value as typed, in quotes
                throw Mistake{Arg(Tr("Usage", "--places: %1 is not a whole number from 0 to 10"),
                                  {Quoted(*m_o.m_places)})};
            p.m_nPlaces = *places;
        }
        if (m_o.m_separators) {
            constexpr std::array<std::string_view, 2> onOff = {"off", "on"};
            p.m_bCommas = OneOf("--separators", *m_o.m_separators, onOff) == 1;
        }
    }

    SupplyType Supply() const {
        if (!m_o.m_supply)
            return m_r.m_state.m_nSupply;
        constexpr std::array<std::string_view, 3> supplies = {"dc", "1ph", "3ph"};
        return static_cast<SupplyType>(OneOf("--supply", *m_o.m_supply, supplies));
    }

    // The schedule's texts, from the options or else the settings, checked.
    void CheckSchedule(OperatingSchedule& s) const {
        const struct {
            const char* m_szOption;
            const std::optional<std::string>& m_given;
            std::string& m_strText;
        } entries[] = {
            {"--hours-per-day", m_o.m_hrDay, s.m_strHrDay},
            {"--days-per-week", m_o.m_dayWk, s.m_strDayWk},
            {"--weeks-per-year", m_o.m_wkYr, s.m_strWkYr},
            {"--rate", m_o.m_rate, s.m_strDollarKw},
        };
        for (const auto& e : entries) {
            if (e.m_given)
                e.m_strText = *e.m_given;
            Number(e.m_given ? e.m_szOption : Kept(e.m_szOption).c_str(), e.m_strText);
        }
    }

    void CheckBatch() {
        if (m_o.m_report)
            throw Mistake{std::string(
                Tr("Usage", "--report makes the report of one calculation, not of --batch"))};
        if (m_o.m_title || m_o.m_notes)
            throw Mistake{std::string(
                Tr("Usage", "--title and --notes belong to one calculation, not to --batch"))};
        if (m_o.m_batch->empty())
            throw Mistake{std::string(Tr("Usage", "--batch: no file name"))};
        // A quantity given for every row would turn a row's two
        // quantities into three, or change which one it solves.
        for (Quantity q : kQuantities)
            if (QuantityOption(m_o, q))
                //: %1 the option: --speed, --torque or --power
                throw Mistake{Arg(Tr("Usage", "%1 belongs to one calculation; a batch takes the "
                                              "speed, torque and power from its columns"),
                                  {"--" + std::string(QuantityName(q))})};
        m_r.m_batch = FileOf(*m_o.m_batch);

        BatchDefaults& d = m_r.m_batchDefaults;
        d.m_precision = m_r.m_state.m_precision;
        d.m_strSupply = SupplyOptionName(Supply());
        // A row's own supply takes its own voltage and power factor, as the
        // window keeps them (none on a first start).
        for (std::size_t i = 0; i < kSupplyTable.size(); ++i) {
            const auto supply = static_cast<SupplyType>(i);
            d.m_keptVoltage[i] = KeptVoltage(m_r.m_state, supply);
            if (supply != SupplyType::DC)
                d.m_keptPowerFactor[i] = KeptPowerFactor(m_r.m_state, supply);
        }
        if (m_o.m_voltage) {
            d.m_strVoltage = (*m_o.m_voltage);
            NotZero("--voltage", d.m_strVoltage);
        }
        if (m_o.m_powerFactor) {
            d.m_strPowerFactor = (*m_o.m_powerFactor);
            PowerFactorInRange("--power-factor", d.m_strPowerFactor);
        }
        if (m_o.m_efficiency) {
            Efficiency(*m_o.m_efficiency);
            d.m_strEfficiency = (*m_o.m_efficiency);
        }
        d.m_schedule = m_r.m_state.m_schedule;
        CheckSchedule(d.m_schedule);
    }

    CalcMode Mode() const {
        const auto& [speed, torque, power] = m_known;
        const int count = int{speed.has_value()} + int{torque.has_value()} + int{power.has_value()};
        if (count == 0)
            throw Mistake{std::string(Tr(
                "Usage", "nothing to calculate: give --speed, --torque or --power, or --batch"))};
        if (count == 3)
            throw Mistake{
                std::string(Tr("Usage", "give two of --speed, --torque and --power, not three"))};
        if (count == 1 && EstimateAsked() && !power)
            throw Mistake{std::string(Tr(
                "Usage", "the estimate needs --power, or two of --speed, --torque and --power"))};
        if (count == 1)
            return EstimateAsked() ? CalcMode::EstimationOnly : CalcMode::UnitConversion;
        if (!power)
            return CalcMode::SpeedAndTorque;
        return speed ? CalcMode::SpeedAndPower : CalcMode::TorqueAndPower;
    }

    void CheckCalculation() {
        if (m_o.m_efficiency)
            throw Mistake{std::string(Tr("Usage", "--efficiency belongs to --batch; one "
                                                  "calculation shows all 19 efficiencies"))};
        if (m_o.m_bSkipBadRows)
            throw Mistake{std::string(Tr("Usage", "--skip-bad-rows belongs to --batch"))};
        const CalcMode mode = Mode();
        CCalcState& s = m_r.m_state;
        const SupplyType supply = Supply();
        m_r.m_calculation.m_bEstimate = EstimateAsked();
        if (m_r.m_calculation.m_bEstimate) {
            std::string& voltage = KeptVoltage(s, supply);
            if (m_o.m_voltage)
                voltage = (*m_o.m_voltage);
            if (TrimBlanks(voltage).empty())
                throw Mistake{std::string(Tr("Usage", "the estimate needs --voltage"))};
            NotZero(m_o.m_voltage ? "--voltage" : Kept("--voltage").c_str(), voltage);
            if (supply == SupplyType::DC) {
                if (m_o.m_powerFactor)
                    throw Mistake{std::string(Tr("Usage", "--power-factor: a DC supply has the "
                                                          "power factor 1.0; give --supply 1ph or "
                                                          "3ph"))};
            } else {
                std::string& pf = KeptPowerFactor(s, supply);
                if (m_o.m_powerFactor)
                    pf = (*m_o.m_powerFactor);
                if (TrimBlanks(pf).empty())
                    //: %1 the supply's name: 1 Ph AC, 3 Ph AC
                    throw Mistake{Arg(Tr("Usage", "the estimate on a %1 supply needs "
                                                  "--power-factor"),
                                      {Tr("Core", SupplyCaption(supply))})};
                PowerFactorInRange(
                    m_o.m_powerFactor ? "--power-factor" : Kept("--power-factor").c_str(), pf);
            }
            CheckSchedule(s.m_schedule);
        }

        // Typed in as a person would: units, supply, schedule, mode, then
        // the values.
        const auto messages = std::make_shared<std::vector<std::string>>();
        CCalcState typed([messages](const std::string& m) { messages->push_back(m); });
        typed.m_precision = s.m_precision;
        typed.m_strDCVoltage = s.m_strDCVoltage;
        typed.m_strOneVoltage = s.m_strOneVoltage;
        typed.m_strOnePF = s.m_strOnePF;
        typed.m_strThreeVoltage = s.m_strThreeVoltage;
        typed.m_strThreePF = s.m_strThreePF;
        typed.m_schedule = s.m_schedule;
        const auto unit = [this](Quantity q) {
            const auto& known = m_known[static_cast<std::size_t>(q)];
            return known ? known->m_nUnit : FirstStartUnit(q);
        };
        typed.m_nSpeedUnit = static_cast<SpeedUnit>(unit(Quantity::Speed));
        typed.m_nTorqueUnit = static_cast<TorqueUnit>(unit(Quantity::Torque));
        typed.m_nPowerUnit = static_cast<PowerUnit>(unit(Quantity::Power));
        typed.UpdateUnitLabels();
        typed.SetSupply(supply);
        typed.UpdateSchedule();
        typed.SetMode(mode);
        if (m_known[0])
            typed.OnSpeedEdited(m_known[0]->m_strNumber);
        if (m_known[1])
            typed.OnTorqueEdited(m_known[1]->m_strNumber);
        if (m_known[2])
            typed.OnPowerEdited(m_known[2]->m_strNumber);
        if (m_o.m_title)
            typed.m_strTitle = (*m_o.m_title);
        if (m_o.m_notes)
            typed.m_strNotes = (*m_o.m_notes);
        // Only the kept settings of a supply that was not asked for can
        // still bring the window's message; they are not this answer's.
        if (!messages->empty() && m_r.m_calculation.m_bEstimate)
            throw Mistake{std::string(Tr("Core", messages->front()))};
        // The rows are shown with the estimate, and in the CSV file always.
        if (!WithinTheDoubles(typed,
                              m_r.m_calculation.m_bEstimate || m_r.m_nFormat == OutputFormat::Csv))
            throw Mistake{std::string(
                Tr("Usage", "the answer is beyond the range of numbers; give smaller values"))};
        s = std::move(typed);
    }

    const Options& m_o;
    Request m_r;
    std::array<std::optional<TypedQuantity>, 3> m_known;
};

} // namespace

bool IsStandardStream(const NamedFile& file) {
    return file.m_strName == "-";
}

CCalcState FirstStartState() {
    CCalcState state;
    WindowSettings window;
    LoadSettings(SettingsFile(std::filesystem::path()), state, window);
    return state;
}

std::variant<Request, std::string> MakeRequest(const Options& options,
                                               const SettingsFile& settings) {
    try {
        return Checker(options, settings).Check();
    } catch (const Mistake& mistake) {
        return mistake.m_strLine;
    }
}

} // namespace vorn::cli
