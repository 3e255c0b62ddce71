#pragma once
// A private CUPS scheduler for one test process: its own folder, a 58 mm 203 dpi capture
// queue as default destination, and this process's CUPS clients pointed at it. The
// machine's own CUPS, HOME, PRINTER and LPDEST play no part.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

class PrivateCups {
public:
    static constexpr const char* Queue = "POS58";

    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    const std::string& Folder() const { return folder_; }

    // The scheduler stopped, and back with its queues as they were.
    void Stop();
    void Start();

    // Another 58 mm queue capturing into the same folder.
    void AddQueue(const std::string& name);
    // Another capture queue, described by the PPD file `ppd`.
    void AddQueue(const std::string& name, const std::string& ppd);
    void DeleteQueue(const std::string& name);
    void SetDefault(const std::string& name);
    // No default destination: the POS58 queue deleted and added again.
    void RemoveDefault();
    // The queue refuses new jobs (cupsreject) or takes them again.
    void Reject(const std::string& name);
    void Accept(const std::string& name);
    // The printer off-line: jobs are taken and held.
    void Disable(const std::string& name);

    // The documents printed so far, in the order of their jobs.
    std::vector<std::string> CapturedJobs() const;
    // Waits up to `timeout` until at least `count` documents are printed.
    std::vector<std::string> WaitForCapturedJobs(std::size_t count,
                                                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Every job the scheduler holds for the queue, whatever its state.
    std::vector<int> JobIds(const std::string& queue) const;

    // The text of a PDF (pdftotext, physical layout).
    static std::string PdfText(const std::string& pdf);

private:
    void Script(const char* action);

    std::string folder_;
    std::map<std::string, std::optional<std::string>> savedEnvironment_;
};

// Runs a program without a shell; returns its exit code and, when asked, its output.
int RunCommand(const std::vector<std::string>& args, std::string* output = nullptr);
