#pragma once
// A private CUPS scheduler for one test process: its own folder, a 58 mm 203 dpi capture
// queue as default destination, and this process's CUPS clients pointed at it. The
// machine's own CUPS, HOME, PRINTER and LPDEST play no part.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class PrivateCups {
public:
    static constexpr const char* kQueue = "POS58";

    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    const std::string& Folder() const { return folder_; }

    // The scheduler stopped, and back with its queues as they were.
    void Stop();
    void Start();
    // The scheduler frozen (SIGSTOP): its socket still takes connections, nothing answers.
    // Resume (SIGCONT) lets it go on where it was.
    void Pause();
    void Resume();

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
    // The jobs of the queue that have been printed to the end, and those still waiting or
    // printing.
    std::vector<int> CompletedJobIds(const std::string& queue) const;
    std::vector<int> ActiveJobIds(const std::string& queue) const;
    // Waits up to `timeout` until at least `count` jobs of the queue are completed: the
    // scheduler marks a job so only once its backend has ended.
    std::vector<int> WaitForCompletedJobIds(const std::string& queue, std::size_t count,
                                            std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // A queue with a real driver (`model` as `lpinfo -m` lists it, for example
    // drv:///sample.drv/zebracpl.ppd) whose default paper is `pageSize`; the driver's
    // output goes to the port folder.
    void AddDriverQueue(const std::string& name, const std::string& model, const std::string& pageSize);
    // Waits up to `timeout` until at least `count` driver queue jobs have reached the port;
    // their files, in the order of their jobs.
    std::vector<std::string> WaitForPortOutput(std::size_t count,
                                               std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    // The file in which the scheduler keeps the document of job `id` as it was submitted.
    std::string SubmittedDocument(int id) const;

    // The text of a PDF (pdftotext, physical layout).
    static std::string PdfText(const std::string& pdf);

private:
    void Script(const char* action);
    std::vector<std::string> JobFiles(const char* subfolder, const char* extension) const;
    std::vector<int> Jobs(const std::string& queue, const std::function<bool(int state)>& wanted) const;

    std::string folder_;
    std::map<std::string, std::optional<std::string>> savedEnvironment_;
    bool paused_ = false;
};

// Runs a program without a shell; returns its exit code and, when asked, its output.
int RunCommand(const std::vector<std::string>& args, std::string* output = nullptr);
