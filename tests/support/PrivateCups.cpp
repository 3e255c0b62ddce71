/*
 * Runs a CUPS scheduler in a temporary folder and points this process, and the commands it starts,
 * at that scheduler through environment variables. The constructor sets the environment before it
 * starts the scheduler, and the destructor undoes both and removes the folder. Queues are managed
 * with the CUPS command-line tools, job states are asked of the scheduler over IPP, and printed
 * output is found as files in the folder. Since the environment belongs to the whole process, it
 * affects other CUPS use in it meanwhile.
 */
#include "PrivateCups.h"

#include "Spawn.h"

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads until at least `count` items are there or `timeout` has passed; what was read last.
template <class Read>
auto WaitForCount(std::size_t count, std::chrono::milliseconds timeout, const Read& read)
{
    // The read runs at least once, even with a zero timeout. When time runs out the shorter list
    // is returned without an error, so the caller has to check its size; more than `count` items
    // can come back as well.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto items = read();
    while (items.size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        items = read();
    }
    return items;
}

void MustRun(const std::vector<std::string>& args)
{
    std::string output;
    if (RunCommand(args, &output) != 0)
        throw std::runtime_error(args.front() + " failed: " + output);
}

// A pid of 0 or below is refused because kill would take it for a group of processes instead of
// the scheduler.
pid_t SchedulerPid(const std::string& folder)
{
    std::ifstream file(fs::path(folder) / "cupsd.pid");
    pid_t pid = 0;
    if (!(file >> pid) || pid <= 0)
        throw std::runtime_error("the private cupsd does not run");
    return pid;
}

// Skips the four characters "job-": the stem "job-12" gives 12. JobFiles sorts by this number,
// since as text job-10 would come before job-9.
int JobNumber(const fs::path& file)
{
    // job-<id>.pdf
    return std::atoi(file.stem().string().substr(4).c_str());
}

} // namespace

int RunCommand(const std::vector<std::string>& args, std::string* output)
{
    const Spawned program = SpawnWithOutput(args, true);
    std::string text;
    char buffer[4096];
    // The output is drained before waitpid; waiting first could hang on a program that blocks
    // because nobody reads what it writes.
    for (ssize_t n; (n = read(program.output, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(program.output);
    int status = 0;
    waitpid(program.pid, &status, 0);
    if (output)
        *output = text;
    // A program ended by a signal has no exit code and gives -1, which MustRun counts as a failure
    // too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

PrivateCups::PrivateCups()
{
    const fs::path base = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    std::string pattern = (base / "tessivo-cups-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the private cupsd");
    folder_ = pattern;

    // PRINTER and LPDEST are removed because they would name a default queue ahead of the
    // scheduler's own; HOME and CUPS_SERVERROOT keep the user's and the system's client settings
    // out of the tests.
    const std::map<std::string, std::optional<std::string>> environment{
        {"CUPS_SERVER", folder_ + "/cups.sock"},
        {"CUPS_SERVERROOT", folder_ + "/client"},
        {"HOME", folder_ + "/home"},
        {"PRINTER", std::nullopt},
        {"LPDEST", std::nullopt},
    };
    for (const auto& [name, value] : environment) {
        const char* old = std::getenv(name.c_str());
        // nullopt records a variable that was not set, so that the destructor removes it again
        // instead of leaving it empty.
        savedEnvironment_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    // libcups keeps the server it found first.
    cupsSetServer(nullptr);
    Start();
}

PrivateCups::~PrivateCups()
{
    // A process halted by SIGSTOP cannot act on a request to end, so it has to run again before
    // Stop.
    if (paused_)
        Resume();
    // A failed stop is swallowed: an exception leaving the destructor would end the test process,
    // and the environment and folder still have to be dealt with.
    try {
        Stop();
    } catch (const std::exception&) {
    }
    for (const auto& [name, value] : savedEnvironment_) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    // Comes after the variables are restored, so that the next lookup of the server finds the
    // earlier setting.
    cupsSetServer(nullptr);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void PrivateCups::Script(const char* action)
{
    MustRun({TESSIVO_PRIVATE_CUPSD, action, folder_});
}

void PrivateCups::Stop()
{
    Script("stop");
}

void PrivateCups::Start()
{
    Script("start");
}

void PrivateCups::Pause()
{
    // SIGSTOP freezes the scheduler without closing its sockets, so clients meet a server that is
    // there but does not answer.
    kill(SchedulerPid(folder_), SIGSTOP);
    paused_ = true;
}

void PrivateCups::Resume()
{
    kill(SchedulerPid(folder_), SIGCONT);
    paused_ = false;
}

void PrivateCups::AddQueue(const std::string& name)
{
    AddQueue(name, TESSIVO_RECEIPT_PPD);
}

void PrivateCups::AddQueue(const std::string& name, const std::string& ppd)
{
    // After -p, the -E option enables the queue and lets it accept jobs; placed before -p it would
    // ask for encryption instead.
    MustRun({"lpadmin", "-p", name, "-E", "-v", "capture:/", "-P", ppd});
}

void PrivateCups::DeleteQueue(const std::string& name)
{
    MustRun({"lpadmin", "-x", name});
}

void PrivateCups::SetDefault(const std::string& name)
{
    MustRun({"lpadmin", "-d", name});
}

// Deleting the default queue leaves the scheduler without a default, and adding it again does not
// restore that role. The new kQueue has the receipt PPD, whatever it had before.
void PrivateCups::RemoveDefault()
{
    DeleteQueue(kQueue);
    AddQueue(kQueue);
}

void PrivateCups::Reject(const std::string& name)
{
    MustRun({"cupsreject", name});
}

void PrivateCups::Accept(const std::string& name)
{
    MustRun({"cupsaccept", name});
}

// A disabled queue still takes jobs but does not print them, whereas after Reject new jobs are
// refused.
void PrivateCups::Disable(const std::string& name)
{
    MustRun({"cupsdisable", name});
}

std::vector<std::string> PrivateCups::JobFiles(const char* subfolder, const char* extension) const
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(folder_) / subfolder))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directory order is unspecified, so the files are put in order of job number, 9 before 10.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return JobNumber(a) < JobNumber(b);
    });
    return std::vector<std::string>(files.begin(), files.end());
}

std::vector<std::string> PrivateCups::CapturedJobs() const
{
    return JobFiles("jobs", ".pdf");
}

std::vector<std::string> PrivateCups::WaitForCapturedJobs(std::size_t count, std::chrono::milliseconds timeout) const
{
    return WaitForCount(count, timeout, [this] { return CapturedJobs(); });
}

std::vector<int> PrivateCups::JobIds(const std::string& queue) const
{
    return Jobs(queue, [](int) { return true; });
}

std::vector<int> PrivateCups::CompletedJobIds(const std::string& queue) const
{
    return Jobs(queue, [](int state) { return state == IPP_JSTATE_COMPLETED; });
}

std::vector<int> PrivateCups::WaitForCompletedJobIds(const std::string& queue, std::size_t count,
                                                    std::chrono::milliseconds timeout) const
{
    return WaitForCount(count, timeout, [&] { return CompletedJobIds(queue); });
}

std::vector<int> PrivateCups::ActiveJobIds(const std::string& queue) const
{
    // IPP numbers its states in order: pending 3, held 4 and processing 5 lie below stopped 6,
    // while canceled 7, aborted 8 and completed 9 lie above and are left out.
    return Jobs(queue, [](int state) { return state < IPP_JSTATE_STOPPED; });
}

std::vector<int> PrivateCups::Jobs(const std::string& queue, const std::function<bool(int state)>& wanted) const
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
    if (!http)
        throw std::runtime_error("the private cupsd does not answer");
    cups_job_t* jobs = nullptr;
    // The 0 asks for every user's jobs, not just the caller's. A failed query gives a count of -1,
    // so the loop is skipped and the list is empty.
    const int count = cupsGetJobs2(http, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        if (wanted(jobs[i].state))
            ids.push_back(jobs[i].id);
    cupsFreeJobs(count, jobs);
    httpClose(http);
    return ids;
}

void PrivateCups::AddDriverQueue(const std::string& name, const std::string& model, const std::string& pageSize)
{
    MustRun({"lpadmin", "-p", name, "-E", "-v", "port:/", "-m", model, "-o", "PageSize=" + pageSize});
}

std::vector<std::string> PrivateCups::WaitForPortOutput(std::size_t count, std::chrono::milliseconds timeout) const
{
    return WaitForCount(count, timeout, [this] { return JobFiles("port", ".prn"); });
}

std::string PrivateCups::SubmittedDocument(int id) const
{
    char name[32];
    // Job 7 gives "d00007-001", its first document. The path is only composed; whether the file
    // exists is not checked.
    std::snprintf(name, sizeof name, "d%05d-001", id);
    return (fs::path(folder_) / "spool" / name).string();
}

std::string PrivateCups::PdfText(const std::string& pdf)
{
    // The text lies beside the PDF until it is read. Its name, such as job-3.pdf.txt, ends in
    // .txt, so CapturedJobs does not count it as a job.
    const std::string textFile = pdf + ".txt";
    MustRun({"pdftotext", "-layout", "-enc", "UTF-8", pdf, textFile});
    std::ifstream in(textFile);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(textFile);
    return text.str();
}
