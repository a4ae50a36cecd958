// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// The one base class of every failure the user can meet; what() is the
// UTF-8 message shown in the failure box.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& utf8Message);
};
