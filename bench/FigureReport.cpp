/*
 * Collects the median of each benchmark while the run reports its results, then sets those medians
 * against fixed goals or the lp times measured beside them. ReportRuns fills a map keyed by name
 * and argument, and PrintFigures looks figures up in it by the same spelling, so it has to come
 * after the benchmarks have run. A name without a median, through filtering or renaming, gives a
 * row marked as not measured and drops the growth line that needs it.
 */
#include "FigureReport.h"

#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Benchmarks report in their own units, so everything is brought to milliseconds before it is
// stored: 2500 in microseconds becomes 2.5.
double ToMilliseconds(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond:
        return value / 1e6;
    case benchmark::kMicrosecond:
        return value / 1e3;
    case benchmark::kMillisecond:
        return value;
    case benchmark::kSecond:
        return value * 1e3;
    }
    return value;
}

// What the ratio of a figure to its reference must stay under, or at most reach.
struct Goal {
    enum Kind { None, Under, AtMost } kind = None;
    double ratio = 0;
    // Under is strict, so 150 ms against a goal of 150 misses, while AtMost 1.5 still accepts
    // exactly 1.5. None would fall into the second comparison, which is why Row checks the kind
    // first.
    bool MetBy(double r) const { return kind == Under ? r < ratio : r <= ratio; }
};
const Goal kNoGoal{};
const Goal kUnderReference{Goal::Under, 1};

class Table {
public:
    explicit Table(std::ostream& out) : out_(out) {}

    void Heading(const char* text) { out_ << "\n" << text << "\n"; }

    void Row(const std::string& figure, std::optional<double> value, const char* unit, const std::string& reference,
             std::optional<double> referenceValue, Goal goal)
    {
        char line[256];
        if (!value) {
            std::snprintf(line, sizeof line, "  %-56s %12s\n", figure.c_str(), "(not measured)");
            out_ << line;
            return;
        }
        char ratio[32] = "";
        const char* verdict = "";
        // Without a positive reference there is nothing to divide by, and both the ratio and the
        // verdict stay blank. The verdict uses the unrounded ratio: 150.6 against 150 prints 1.00
        // yet counts as MISSED under kUnderReference.
        if (referenceValue && *referenceValue > 0) {
            const double r = *value / *referenceValue;
            std::snprintf(ratio, sizeof ratio, "%.2f", r);
            if (goal.kind != Goal::None)
                verdict = goal.MetBy(r) ? "met" : "MISSED";
        }
        std::snprintf(line, sizeof line, "  %-56s %10.3f %-3s %-20s %6s  %s\n", figure.c_str(), *value, unit,
                      reference.c_str(), ratio, verdict);
        out_ << line;
    }

    void Text(const std::string& text) { out_ << "  " << text << "\n"; }

private:
    std::ostream& out_;
};

std::optional<double> Value(const FigureReporter& report, const std::string& name)
{
    const auto median = report.Find(name);
    return median ? std::optional<double>(median->milliseconds) : std::nullopt;
}

std::optional<double> Counter(const FigureReporter& report, const std::string& name, const std::string& counter)
{
    const auto median = report.Find(name);
    if (!median)
        return std::nullopt;
    // An absent counter is looked up with find so that it gives no value, just as an absent
    // benchmark does, instead of a false zero.
    const auto found = median->counters.find(counter);
    return found == median->counters.end() ? std::nullopt : std::optional<double>(found->second);
}

// Cost per added row between each pair of neighbouring sizes; the last step's against the
// first's stays near 1 for a linear cost and reaches the ratio of the sizes for a
// quadratic one.
void Growth(Table& table, const FigureReporter& report, const std::string& family, const std::vector<int>& sizes)
{
    // Needs at least two sizes in ascending order, since the code below uses the first and last
    // steps and divides by the differences.
    std::vector<double> perRow;
    for (std::size_t i = 0; i + 1 < sizes.size(); ++i) {
        const auto a = Value(report, family + "/" + std::to_string(sizes[i]));
        const auto b = Value(report, family + "/" + std::to_string(sizes[i + 1]));
        if (!a || !b)
            return;
        // Taking differences cancels the fixed cost: 10 ms at 3 rows and 12.7 ms at 30 give 0.1 ms
        // a row.
        perRow.push_back((*b - *a) / (sizes[i + 1] - sizes[i]));
    }
    std::string steps;
    char buffer[96];
    for (std::size_t i = 0; i < perRow.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%s%d->%d: %.4f ms/row", i ? ", " : "", sizes[i], sizes[i + 1],
                      perRow[i]);
        steps += buffer;
    }
    const double factor = perRow.front() > 0 ? perRow.back() / perRow.front() : 0;
    // A cost of c*n*n grows by c*(a+b) per row between sizes a and b, so for 3, 30, 300 the
    // quadratic ratio is (300+30)/(30+3) = 10. The verdict below turns at half of that, here 5.
    const double quadratic = static_cast<double>(sizes.back() + sizes[sizes.size() - 2]) / (sizes[1] + sizes[0]);
    std::snprintf(buffer, sizeof buffer, "; last step / first step %.2f (linear ~1, quadratic ~%.0f): %s", factor,
                  quadratic, factor < 0.5 * quadratic ? "linear" : "GROWS FASTER THAN LINEAR");
    table.Text(family + " " + steps + buffer);
}

} // namespace

FigureReporter::FigureReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
{
}

void FigureReporter::ReportRuns(const std::vector<Run>& runs)
{
    // The base class still prints the usual console lines; the loop only picks out what the final
    // table needs.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Once set, this stays set for the whole run, and main turns it into exit status 1.
        if (run.error_occurred)
            failed_ = true;
        // Single runs and the other aggregates are skipped. The library computes a median only
        // from repeated runs, so a benchmark needs Repetitions above 1 to appear in the table.
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
            continue;
        // Only the function name and arguments form the key. The full run name would also carry
        // parts such as the iteration and repetition settings, and "Print/30" would no longer be
        // found.
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += "/" + run.run_name.args;
        Median median{ToMilliseconds(run.GetAdjustedRealTime(), run.time_unit), {}};
        // Counters of the median aggregate are medians too, so a ratio to lp_ms compares two
        // medians and is not the median of the ratios of single iterations.
        for (const auto& [counter, value] : run.counters)
            median.counters[counter] = value.value;
        medians_[name] = median;
    }
}

std::optional<FigureReporter::Median> FigureReporter::Find(const std::string& name) const
{
    const auto found = medians_.find(name);
    return found == medians_.end() ? std::nullopt : std::optional<Median>(found->second);
}

void PrintFigures(std::ostream& out, const FigureReporter& report, const std::string& journalMode)
{
    Table table(out);
    out << "\nFigures (medians), on " << sysconf(_SC_NPROCESSORS_ONLN) << " cores; data.mdb journal mode "
        << journalMode << "\n";

    table.Heading("Start-up");
    // The goal stands twice, as text for the reader and as the number compared; change both
    // together.
    table.Row("start to window painted, query open (probe)", Value(report, "StartUp/Probe"), "ms", "goal 150 ms", 150,
              kUnderReference);
    table.Row("start to end by SIGTERM once up (real program)", Value(report, "StartUp/Program"), "ms",
              "goal 150 ms", 150, kUnderReference);
    table.Row("peak resident memory (real program)", Counter(report, "StartUp/Program", "peak_rss_MB"), "MB",
              "goal 80 MB", 80, kUnderReference);
    table.Row("peak resident memory (probe)", Counter(report, "StartUp/Probe", "peak_rss_MB"), "MB", "goal 80 MB",
              80, kUnderReference);

    table.Heading("Print action: click to job accepted by the private cupsd, against lp");
    for (int lines : {3, 30, 300}) {
        const std::string name = "Print/" + std::to_string(lines);
        const auto lp = Counter(report, name, "lp_ms");
        char reference[32];
        // With no median the 0 put in for lp is not seen, because Row then leaves the reference
        // out.
        std::snprintf(reference, sizeof reference, "lp %.3f ms", lp.value_or(0));
        // A print of 60 ms against an lp of 40 ms gives 1.50 and still meets this goal.
        table.Row(std::to_string(lines) + " sale lines", Value(report, name), "ms", reference, lp, Goal{Goal::AtMost, 1.5});
        if (lines == 30)
            table.Row("30 sale lines, against the goal", Value(report, name), "ms", "goal 50 ms", 50, kUnderReference);
        table.Row(std::to_string(lines) + " sale lines, click to handler done (clearing too)",
                  Counter(report, name, "handler_ms"), "ms", "", std::nullopt, kNoGoal);
    }

    table.Heading("Print through the sample label driver: click to the driver's bytes at the port, against lp");
    for (int lines : {3, 30}) {
        const std::string name = "PrintThroughDriver/" + std::to_string(lines);
        const auto lp = Counter(report, name, "lp_ms");
        char reference[32];
        std::snprintf(reference, sizeof reference, "lp %.3f ms", lp.value_or(0));
        // The ratio is printed for information; kNoGoal keeps the verdict empty.
        table.Row(std::to_string(lines) + " sale lines", Value(report, name), "ms", reference, lp, kNoGoal);
    }

    table.Heading("Sale lines");
    for (int rows : {10, 100, 1000}) {
        const std::string open = "OpenSaleLines/" + std::to_string(rows);
        table.Row(open + " rows", Value(report, open), "ms", "", std::nullopt, kNoGoal);
    }
    for (int rows : {10, 100, 1000}) {
        const std::string clear = "ClearSaleLines/" + std::to_string(rows);
        const auto total = Value(report, clear);
        table.Row(clear + " rows", total, "ms", "", std::nullopt, kNoGoal);
        // Clearing 1000 rows in 800 ms gives 0.8 ms a row, which meets the goal. A missing total
        // stays missing instead of being divided.
        table.Row(clear + " rows, per row", total ? std::optional<double>(*total / rows) : std::nullopt, "ms",
                  "goal 1 ms a row", 1, kUnderReference);
    }

    table.Heading("Growth with the number of rows");
    // These sizes must be ones the benchmarks are registered with, or the line is left out.
    Growth(table, report, "Print", {3, 30, 300});
    Growth(table, report, "OpenSaleLines", {10, 100, 1000});
    Growth(table, report, "ClearSaleLines", {10, 100, 1000});
}
