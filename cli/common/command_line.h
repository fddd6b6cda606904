#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The command-line parser both tools use, behind a small interface: the parser
// library's headers are large, and only this file's source includes them, so
// they are compiled once for both tools.
class CommandLine {
public:
    CommandLine(const std::string& description, const std::string& program);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // The text the parser's help shows after the options.
    void Footer(const std::string& text);

    // An option that takes a value; given twice, the last value counts. `help`
    // and `placeholder` appear in the parser's own help. Returns the option's
    // handle for Given().
    std::size_t AddOption(const std::string& name, std::string& value, const std::string& help = "",
                          const std::string& placeholder = "");
    // An option without a value ("--json", "--json=false"); given twice, the last counts.
    std::size_t AddFlag(const std::string& name, bool& value);

    enum class Outcome {
        Parsed,     // every option was read into its value
        HelpAsked,  // --help was given
        Refused,    // a malformed or unknown option: Message() says why
    };
    // Reads the arguments (without the program's name, in their given order).
    Outcome Parse(const std::vector<std::string>& args);

    // How often an option was given.
    std::size_t Given(std::size_t handle) const;
    // Why the last Parse refused the arguments.
    std::string Message() const;
    // Reports the last Parse that did not end in Parsed as the parser itself
    // does: its help on `out`, or the refusal on `err`. Returns the exit status
    // it gives the outcome.
    int ReportAsTheParserDoes(std::ostream& out, std::ostream& err) const;

private:
    struct Parser;
    std::unique_ptr<Parser> m_pParser;
    std::exception_ptr m_lastError;
};
