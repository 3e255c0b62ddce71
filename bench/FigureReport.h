#pragma once
// The benchmarks' console output, with the medians kept by name ("Print/30") so that the end
// of the run can set each figure against its reference: a goal, or `lp` measured in the
// same run.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

class FigureReporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal.
    FigureReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    struct Median {
        double milliseconds;
        std::map<std::string, double> counters;
    };
    std::optional<Median> Find(const std::string& name) const;
    bool Failed() const { return failed_; }

private:
    std::map<std::string, Median> medians_;
    bool failed_ = false;
};

// The table of figures, their references and ratios, the goals met or missed, and how each
// cost grows with the number of rows.
void PrintFigures(std::ostream& out, const FigureReporter& report, const std::string& journalMode);
