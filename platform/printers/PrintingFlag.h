#pragma once
// The printer's printing flag, held set for as long as its holder lives: from the moment a
// job begins to open until the job is gone.

#include <utility>

class PrintingFlag {
public:
    explicit PrintingFlag(bool& flag) : flag_(&flag) { flag = true; }
    ~PrintingFlag()
    {
        if (flag_)
            *flag_ = false;
    }
    PrintingFlag(PrintingFlag&& other) noexcept : flag_(std::exchange(other.flag_, nullptr)) {}
    PrintingFlag(const PrintingFlag&) = delete;
    PrintingFlag& operator=(const PrintingFlag&) = delete;
    PrintingFlag& operator=(PrintingFlag&&) = delete;

private:
    bool* flag_;
};
