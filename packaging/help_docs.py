#!/usr/bin/env python3
"""Manual page and shell completion of one program, made from its own --help.

The help text is the single description of a program's options: each option line
starts with two spaces and a dash ("  --year YYYY  year of calculation: ..."),
its text continues on deeper-indented lines. This script runs the built program
with --help, reads that text and writes
  - a manual page (roff): the usage as SYNOPSIS, the text before the options as
    DESCRIPTION, the options, and every later paragraph that opens with a heading
    of one or two words ("Exit status:", "Example:", "Input:") as a section of that
    name; sections the help does not have (FILES, ENVIRONMENT, ...) come from a
    small file of extra sections;
  - a bash completion and a zsh completion: the option names, the values an
    option allows where its help lists them ("2002, 2003, 2004, 2005 or 2006") or
    its placeholder spells them ("fifth|full"), and file names where the
    placeholder names a file ("FILE.png").

Usage: help_docs.py --program PATH --name NAME --version V --date YYYY-MM-DD
                    [--sections FILE] [--man OUT] [--bash OUT] [--zsh OUT]
"""

import argparse
import os
import re
import subprocess
import sys
from dataclasses import dataclass, field

OPTION_LINE = re.compile(r"^  (-\S.*?)(?:\s{2,}(.*))?$")
HEADING = re.compile(r"^([A-Z][a-z]+(?: [a-z]+)?):(?:\s+(.*))?$")
# "2002, 2003, 2004, 2005 or 2006", "I, II, III, IV, V or VI", "none, 8 or 9"
ENUMERATION = re.compile(r"((?:[\w%]+, )+[\w%]+ or [\w%]+)")


@dataclass
class Option:
    names: list
    placeholder: str
    help: str

    def values(self):
        """The values the option allows, or [] when any value goes."""
        if not self.placeholder:
            return []
        listed = ENUMERATION.search(self.help)
        if listed:
            return re.split(r", | or ", listed.group(1))
        if "|" in self.placeholder:
            alternatives = self.placeholder.split("|")
            return [a.lower() if a.isupper() else a for a in alternatives]
        return []

    def file_pattern(self):
        """For an option that takes a file: the glob of its names ("*" for any
        file, "*.png" for FILE.png); None for other options."""
        match = re.fullmatch(r"FILE(\.\w+)?", self.placeholder)
        if not match:
            return None
        return "*" + (match.group(1) or "")


@dataclass
class Section:
    title: str
    # ("text", [lines]) for prose, ("pre", [lines]) for lines shown as they are
    parts: list = field(default_factory=list)


@dataclass
class Help:
    synopsis: str = ""
    options: list = field(default_factory=list)
    sections: list = field(default_factory=list)  # in the help's order, without OPTIONS


def parse_help(text):
    """Reads a program's help text into synopsis, options and sections."""
    parsed = Help()
    section = Section("DESCRIPTION")
    parsed.sections.append(section)
    current = None  # the option whose text continues on the next lines

    def add(kind, line, new_block):
        if section.parts and section.parts[-1][0] == kind and not new_block:
            section.parts[-1][1].append(line)
        else:
            section.parts.append((kind, [line]))

    for block in re.split(r"\n\s*\n", text.strip("\n")):
        lines = block.split("\n")
        heading = HEADING.match(lines[0])
        if heading and heading.group(1) not in ("Usage", "Options"):
            title = heading.group(1).upper()
            section = Section("EXAMPLES" if title == "EXAMPLE" else title)
            parsed.sections.append(section)
            rest = heading.group(2) or ""
            lines[0] = rest[:1].upper() + rest[1:]
        elif current is not None:
            # A paragraph right after the option list, without a heading of its own.
            section = Section("DETAILS")
            parsed.sections.append(section)
        current = None
        new_block = True
        for line in lines:
            if line.startswith("Usage: "):
                parsed.synopsis = line[len("Usage: "):]
                continue
            if line == "Options:":
                continue
            option = OPTION_LINE.match(line)
            if option:
                label, text_ = option.group(1), option.group(2) or ""
                names = [n for n in re.split(r"[ ,]+", label) if n.startswith("-")]
                placeholder = " ".join(n for n in label.split(" ") if n and not n.rstrip(",").startswith("-"))
                current = Option(names, placeholder, text_)
                parsed.options.append(current)
                continue
            if current is not None and line.startswith("    "):
                current.help = (current.help + " " + line.strip()).strip()
                continue
            current = None
            if not line:
                continue
            add("pre" if line.startswith(" ") else "text", line, new_block)
            new_block = False
    parsed.sections = [s for s in parsed.sections if s.parts]
    return parsed


def read_sections(path):
    """Extra sections in roff: "[TITLE]" on a line of its own, then the text."""
    sections = {}
    title = None
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            match = re.fullmatch(r"\[([A-Z ]+)\]\n?", line)
            if match:
                title = match.group(1)
                sections[title] = ""
            elif title is not None:
                sections[title] += line
    return {title: text.strip("\n") + "\n" for title, text in sections.items()}


# ---- roff

def roff_chars(text):
    text = text.replace("\\", "\\e")
    return "".join(c if ord(c) < 128 else "\\[u%04X]" % ord(c) for c in text)


def roff_word(word):
    """A word of prose; a word that is an option ("--jsonl") is set in bold."""
    match = re.fullmatch(r"(\W*?)(--?[A-Za-z][\w-]*)(\W*)", word)
    if match:
        return match.group(1) + "\\fB" + match.group(2).replace("-", "\\-") + "\\fR" + match.group(3)
    return word


def roff_text(text):
    text = " ".join(roff_word(w) for w in roff_chars(text).split())
    return ("\\&" + text) if text[:1] in (".", "'") else text


def roff_pre(lines):
    body = []
    for line in lines:
        line = roff_chars(line).replace("-", "\\-")
        body.append(("\\&" + line) if line[:1] in (".", "'") else line)
    return ".PP\n.RS 2\n.nf\n" + "\n".join(body) + "\n.fi\n.RE\n"


SECTION_ORDER = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "*", "EXIT STATUS", "ENVIRONMENT", "FILES",
                 "NOTES", "EXAMPLES", "SEE ALSO"]


def manual_page(name, version, date, parsed, extra):
    bodies = {}
    order = []

    def put(title, body):
        if title not in bodies:
            bodies[title] = ""
            order.append(title)
        bodies[title] += body

    words = parsed.synopsis.split()
    synopsis = ".B " + roff_chars(words[0] if words else name) + "\n"
    if len(words) > 1:
        synopsis += " ".join(roff_word(w) for w in roff_chars(" ".join(words[1:])).split()) + "\n"
    put("SYNOPSIS", synopsis)
    for section in parsed.sections:
        for kind, lines in section.parts:
            if kind == "pre":
                put(section.title, roff_pre(lines))
            else:
                put(section.title, ".PP\n" + roff_text(" ".join(lines)) + "\n")
    options = ""
    for option in parsed.options:
        label = ", ".join("\\fB" + n.replace("-", "\\-") + "\\fR" for n in option.names)
        if option.placeholder:
            label += " \\fI" + roff_chars(option.placeholder).replace("-", "\\-") + "\\fR"
        options += ".TP\n" + label + "\n" + roff_text(option.help) + "\n"
    put("OPTIONS", options)
    for title, body in extra.items():
        put(title, body)

    def rank(title):
        key = title if title in SECTION_ORDER else "*"
        return (SECTION_ORDER.index(key), order.index(title))

    page = ".\\\" Made from the program's --help by packaging/help_docs.py; do not edit.\n"
    page += '.TH %s 1 "%s" "%s %s" "User Commands"\n' % (name.upper().replace("-", "\\-"), date, name, version)
    page += ".SH NAME\n" + bodies.pop("NAME", name.replace("-", "\\-") + "\n")
    for title in sorted(bodies, key=rank):
        page += ".SH " + title + "\n" + bodies[title]
    return page


# ---- completion

def bash_completion(name, options):
    function = "_" + re.sub(r"\W", "_", name)
    cases = []
    for option in options:
        if not option.placeholder:
            continue
        names = "|".join(option.names)
        if option.values():
            words = " ".join(option.values())
            cases.append("        %s)\n            COMPREPLY=($(compgen -W '%s' -- \"$cur\"))\n            return ;;"
                         % (names, words))
        elif option.file_pattern():
            pattern = option.file_pattern()
            filter_ = "" if pattern == "*" else " -X '!%s'" % pattern
            cases.append("        %s)\n            compopt -o filenames 2>/dev/null\n"
                         "            COMPREPLY=($(compgen -d -- \"$cur\") $(compgen -f%s -- \"$cur\"))\n"
                         "            return ;;" % (names, filter_))
        else:
            cases.append("        %s)\n            return ;;  # any value" % names)
    all_names = " ".join(n for o in options for n in o.names)
    return """# bash completion for %(name)s, made from its --help by packaging/help_docs.py.
%(function)s() {
    local cur="${COMP_WORDS[COMP_CWORD]}" prev="${COMP_WORDS[COMP_CWORD-1]}"
    COMPREPLY=()
    case "$prev" in
%(cases)s
    esac
    COMPREPLY=($(compgen -W '%(names)s' -- "$cur"))
} && complete -F %(function)s %(name)s
""" % {"name": name, "function": function, "cases": "\n".join(cases), "names": all_names}


def zsh_quote(text):
    return text.replace("\\", "\\\\").replace("'", "'\\''").replace("[", "\\[").replace("]", "\\]").replace(":", "\\:")


def zsh_completion(name, options):
    specs = []
    for option in options:
        summary = re.split(r"[;(]", option.help)[0].strip() or option.names[-1]
        names = option.names
        head = ("'(%s)'{%s}" % (" ".join(names), ",".join(names))) if len(names) > 1 else names[0]
        spec = "%s'[%s]" % (head, zsh_quote(summary))
        if option.placeholder:
            placeholder = zsh_quote(option.placeholder)
            if option.values():
                spec += ":%s:(%s)" % (placeholder, " ".join(option.values()))
            elif option.file_pattern():
                spec += ":%s:_files -g \"%s\"" % (placeholder, option.file_pattern())
            else:
                spec += ":%s: " % placeholder
        specs.append("  " + spec + "'")
    return "#compdef %s\n# zsh completion for %s, made from its --help by packaging/help_docs.py.\n" \
           "_arguments -s \\\n%s\n" % (name, name, " \\\n".join(specs))


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    arguments.add_argument("--program", required=True)
    arguments.add_argument("--name", required=True)
    arguments.add_argument("--version", required=True)
    arguments.add_argument("--date", required=True)
    arguments.add_argument("--sections")
    arguments.add_argument("--man")
    arguments.add_argument("--bash")
    arguments.add_argument("--zsh")
    options = arguments.parse_args()

    # The help is read in the C locale, so that the pages and completions are the
    # same whatever locale the build machine has.
    environment = dict(os.environ, LC_ALL="C")
    run = subprocess.run([options.program, "--help"], capture_output=True, text=True, encoding="utf-8",
                         env=environment)
    if run.returncode != 0 or not run.stdout.strip():
        sys.exit("help_docs.py: %s --help failed (status %d): %s" % (options.program, run.returncode, run.stderr))
    parsed = parse_help(run.stdout)
    if not parsed.options:
        sys.exit("help_docs.py: no options found in the help of " + options.program)
    extra = read_sections(options.sections) if options.sections else {}
    outputs = [
        (options.man, lambda: manual_page(options.name, options.version, options.date, parsed, extra)),
        (options.bash, lambda: bash_completion(options.name, parsed.options)),
        (options.zsh, lambda: zsh_completion(options.name, parsed.options)),
    ]
    for path, make in outputs:
        if path:
            with open(path, "w", encoding="utf-8") as handle:
                handle.write(make())


if __name__ == "__main__":
    main()
