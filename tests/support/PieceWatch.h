#pragma once
// Runs a function for every piece handed to a printer's text device while it lives.

#include "PieceListener.h"

#include <functional>
#include <string_view>
#include <utility>

class PieceWatch final : public PieceListener {
public:
    explicit PieceWatch(std::function<void(std::string_view piece, int points)> watch) : watch_(std::move(watch)) {}

    void Heard(std::string_view piece, int points) override { watch_(piece, points); }

private:
    std::function<void(std::string_view piece, int points)> watch_;
};
