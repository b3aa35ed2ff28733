/*
 * Formats each problem as one line of text and keeps the lines in the order they came, with an
 * appended list following those already held.
 */
#include "scene/ContentErrors.h"

void ContentErrors::Add(std::string_view file, std::string_view path, std::string_view expected,
                        std::string_view got) {
    std::string message;
    message.append(file).append(": ").append(path).append(": expected ").append(expected);
    message.append(", got ").append(got);
    messages_.push_back(std::move(message));
}

void ContentErrors::Append(const ContentErrors& other) {
    messages_.insert(messages_.end(), other.messages_.begin(), other.messages_.end());
}
