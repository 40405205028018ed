#pragma once
// Standard input read straight from its descriptor, so that a failed read (a folder given as
// input, an I/O error) is told as what it is and not taken for the end of the text.
#include <array>
#include <streambuf>
#include <string>

namespace vx::cli {

class StandardInput : public std::streambuf {
  public:
    StandardInput();
    // Empty while every read worked; otherwise "cannot read the standard input: <reason>".
    const std::string& error() const { return error_; }

  protected:
    int_type underflow() override;

  private:
    std::array<char, 1 << 16> buffer_;
    std::string error_;
};

} // namespace vx::cli
