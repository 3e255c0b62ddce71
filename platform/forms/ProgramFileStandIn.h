#pragma once
// A stand-in for the program's own file: while one lives, ProgramFileName gives its path (the
// newest's when there are several). The program makes none; tests and probes that build the
// window in their own process stand the program in a folder of theirs.

#include "Scoped.h"

#include <string>
#include <utility>

class ProgramFileStandIn : public Scoped<ProgramFileStandIn> {
public:
    // In the file system's 8-bit form.
    explicit ProgramFileStandIn(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
