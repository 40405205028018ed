#pragma once
// A window that records every caption it is given, in order, and keeps the last of each.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "menu/captionsink.h"

namespace vx::test {

class RecordingSink : public CaptionSink {
  public:
    std::vector<std::pair<std::string, std::string>> calls;
    std::map<std::string, std::string> captions;
    std::string title;

    void setCaption(const std::string& control, const std::string& text) override {
        calls.emplace_back(control, text);
        captions[control] = text;
    }
    void setWindowTitle(const std::string& text) override {
        calls.emplace_back("(title)", text);
        title = text;
    }
};

} // namespace vx::test
