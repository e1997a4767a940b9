#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace zt::testing {

// One environment variable of the process, such as XDG_DATA_HOME, changed for
// as long as this lives and then put back as it was, unset included. It does
// not make the change visible to code that read the variable before.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value) : name_(std::move(name)) {
        if (const char* previous = std::getenv(name_.c_str())) previous_ = previous;
        Set(value);
    }
    ~ScopedEnvironment() {
        if (previous_)
            Set(*previous_);
        else
            Unset();
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const std::string& value) const { setenv(name_.c_str(), value.c_str(), 1); }
    void Unset() const { unsetenv(name_.c_str()); }

private:
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace zt::testing
