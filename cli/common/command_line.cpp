#include "command_line.h"

#include <CLI/CLI.hpp>

struct CommandLine::Parser {
    CLI::App app;
    std::vector<CLI::Option*> options;
};

CommandLine::CommandLine(const std::string& description, const std::string& program)
    : m_pParser(new Parser{CLI::App{description, program}, {}}) {}

CommandLine::~CommandLine() = default;

void CommandLine::Footer(const std::string& text) { m_pParser->app.footer(text); }

std::size_t CommandLine::AddOption(const std::string& name, std::string& value, const std::string& help,
                                   const std::string& placeholder) {
    CLI::Option* option =
        m_pParser->app.add_option(name, value, help)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    if (!placeholder.empty()) option->option_text(placeholder);
    m_pParser->options.push_back(option);
    return m_pParser->options.size() - 1;
}

std::size_t CommandLine::AddFlag(const std::string& name, bool& value) {
    m_pParser->options.push_back(
        m_pParser->app.add_flag(name, value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast));
    return m_pParser->options.size() - 1;
}

CommandLine::Outcome CommandLine::Parse(const std::vector<std::string>& args) {
    m_lastError = nullptr;
    try {
        // The parser takes the arguments last first.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        m_pParser->app.parse(reversed);
        return Outcome::Parsed;
    } catch (const CLI::CallForHelp&) {
        m_lastError = std::current_exception();
        return Outcome::HelpAsked;
    } catch (const CLI::ParseError&) {
        m_lastError = std::current_exception();
        return Outcome::Refused;
    }
}

std::size_t CommandLine::Given(std::size_t handle) const { return m_pParser->options.at(handle)->count(); }

std::string CommandLine::Message() const {
    if (!m_lastError) return "";
    try {
        std::rethrow_exception(m_lastError);
    } catch (const CLI::Error& error) {
        return error.what();
    }
}

int CommandLine::ReportAsTheParserDoes(std::ostream& out, std::ostream& err) const {
    if (!m_lastError) return 0;
    try {
        std::rethrow_exception(m_lastError);
    } catch (const CLI::Error& error) {
        return m_pParser->app.exit(error, out, err);
    }
}
