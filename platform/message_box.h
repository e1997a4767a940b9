#pragma once

#include <functional>
#include <string>

namespace platform {

class Window;

// A modal message with an OK button, owned by `owner` (null for none); returns
// when the person has closed it.
void ShowMessageBox(Window* owner, const std::string& caption, const std::string& text);

// While an observer is set, every message goes to it instead of a box, so that
// tests never wait for a person. An empty function shows boxes again.
using MessageBoxObserver = std::function<void(const std::string& caption, const std::string& text)>;
void SetMessageBoxObserver(MessageBoxObserver observer);

}  // namespace platform
