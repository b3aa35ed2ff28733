#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/WholeNumber.h"

// What the program's command lines share: checks of option values and the parse that prints the help
// or the mistake.
class CliParsing {
  public:
    static constexpr int kUsageError = 2;

    // A number of type T from `min` to `max` written out in full: no NaN, no infinity, no wrap-around of
    // a negative or too large integer.
    template <typename T>
    static CLI::Validator NumberBetween(T min, T max, const std::string& description) {
        return CLI::Validator(
            [=](const std::string& text) {
                const std::optional<T> number = WholeNumber<T>(text);
                return number && *number >= min && *number <= max ? std::string() : "expected " + description;
            },
            description);
    }

    static CLI::Validator NotEmpty() {
        return CLI::Validator(
            [](const std::string& text) {
                return text.empty() ? std::string("expected a path, not an empty text") : "";
            },
            "PATH");
    }

    // Parses `args` into `app`'s options. Returns the status to stop with at once: 0 after printing the
    // help on `out`, 2 after printing the mistake (after `name`) and the help on `err`.
    static std::optional<int> Parse(CLI::App& app, const std::vector<std::string>& args,
                                    const std::string& name, std::ostream& out, std::ostream& err) {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        try {
            app.parse(reversed);
        } catch (const CLI::CallForHelp&) {
            out << app.help();
            return 0;
        } catch (const CLI::ParseError& error) {
            err << name << ": " << error.what() << "\n\n" << app.help();
            return kUsageError;
        }
        return std::nullopt;
    }
};
