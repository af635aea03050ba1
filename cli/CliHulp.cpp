/*
 * Produces every user-facing description of orvan-cli from the rows of Opdrachten(): the general
 * help, one command's help, a man(7) page and a bash completion script. Each row gives a name, a
 * usage text, a description and a blank-separated word list. Deel splits that word list into
 * options (words starting with '-') and second-level commands. The help and the man page share the
 * GeboorteUitleg paragraphs, and every table text put into the man page passes through Roff first.
 */
#include "cli/CliHulp.h"

#include <ostream>
#include <sstream>

#include "OrvanVersie.h"

namespace orvan::cli {

namespace {

// How the birth data of chart, report and db add are typed.
const char* const GeboorteUitleg[] = {
    "DATE is day month year (1.2.1990, 1 2 1990), in the Gregorian calendar unless --julian is "
    "given.",
    "TIME is the clock time (14:30, 14:30:15). --diff H:M:S is that clock's difference to "
    "universal time (clock time minus UT, east positive); --ut says TIME is universal time.",
    "LAT and LONG are typed as in the program: 52N22, 52 22 or 52.22 (degrees.minutes); south and "
    "west are negative or S and W.",
    "--house X (chart and report) chooses the house system, one of R C V E K P Y; without it the "
    "settings decide.",
};

// A command counts as taking birth data exactly when "--date" is among its completion words.
bool NeemtGeboorteData(const TOpdracht& opdracht) {
  for (const std::string& w : Woorden(opdracht))
    if (w == "--date") return true;
  return false;
}

// Any word starting with '-' is an option, so "-x" counts as well as "--date".
bool IsOptie(const std::string& woord) { return woord.rfind("-", 0) == 0; }

// The words of a row of one kind (options or second-level commands), joined with blanks.
std::string Deel(const TOpdracht& opdracht, bool opties) {
  std::string deel;
  for (const std::string& w : Woorden(opdracht))
    if (IsOptie(w) == opties) deel += (deel.empty() ? "" : " ") + w;
  return deel;
}

// Text for a roff line: backslashes and hyphens escaped, a leading control character defused.
std::string Roff(const std::string& tekst) {
  std::string uit;
  for (char c : tekst) {
    if (c == '\\')
      uit += "\\e";
    else if (c == '-')
      uit += "\\-";
    else
      uit += c;
  }
  if (!uit.empty() && (uit[0] == '.' || uit[0] == '\'')) uit.insert(0, "\\&");
  return uit;
}

}  // namespace

const TOpdracht* ZoekOpdracht(const std::string& naam) {
  // Linear search in table order; the first row whose name matches exactly is returned.
  for (const TOpdracht& o : Opdrachten())
    if (naam == o.naam) return &o;
  return nullptr;
}

std::vector<std::string> Woorden(const TOpdracht& opdracht) {
  std::vector<std::string> woorden;
  std::istringstream in(opdracht.woorden);
  // Reading with >> skips runs of whitespace, so extra blanks produce no empty words and an empty
  // list gives an empty vector.
  for (std::string w; in >> w;) woorden.push_back(w);
  return woorden;
}

void SchrijfHulp(std::ostream& uit) {
  uit << "usage: orvan-cli COMMAND [ARGUMENTS]\n"
         "       orvan-cli COMMAND --help\n"
         "       orvan-cli --help | --version\n\ncommands:\n";
  // Every row is listed, in the table's order, as its usage line followed by an indented
  // description.
  for (const auto& o : Opdrachten())
    uit << "  " << o.naam << ' ' << o.gebruik << "\n      " << o.omschrijving << '\n';
  uit << "\nThe program folder is $ORVAN_HOME, else $XDG_DATA_HOME/orvan, else "
         "~/.local/share/orvan.\n";
}

void SchrijfOpdrachtHulp(std::ostream& uit, const TOpdracht& o) {
  // gebruik is a C string; when it is empty, no blank follows the name.
  uit << "usage: orvan-cli " << o.naam << (*o.gebruik ? " " : "") << o.gebruik << "\n\n"
      << o.omschrijving << '\n';
  if (const std::string opdrachten = Deel(o, false); !opdrachten.empty())
    uit << "\ncommands: " << opdrachten << '\n';
  if (const std::string opties = Deel(o, true); !opties.empty())
    uit << "\noptions: " << opties << " --help\n";
  if (NeemtGeboorteData(o)) {
    uit << "\nbirth data:\n";
    for (const char* regel : GeboorteUitleg) uit << "  " << regel << '\n';
  }
}

void SchrijfVersie(std::ostream& uit) { uit << "orvan-cli " << OrvanVersie << '\n'; }

void SchrijfManPagina(std::ostream& uit) {
  // The first line is a roff comment. Fixed text already carries its own escapes and is not passed
  // through Roff.
  uit << ".\\\" Made from the table of subcommands of orvan-cli (cli/Opdrachten.h).\n"
      << ".TH ORVAN\\-CLI 1 \"" << OrvanUitgaveDatum << "\" \"Orvan " << OrvanVersie
      << "\" \"User Commands\"\n"
         ".SH NAME\n"
         "orvan\\-cli \\- Orvan's astrological calculations from the command line\n"
         ".SH SYNOPSIS\n"
         ".B orvan\\-cli\n.I COMMAND\n.RI [ ARGUMENTS ]\n.br\n"
         ".B orvan\\-cli\n.I COMMAND\n.B \\-\\-help\n.br\n"
         ".B orvan\\-cli\n.BR \\-\\-help \" | \" \\-\\-version\n"
         ".SH DESCRIPTION\n"
         ".B orvan\\-cli\n"
         "runs the calculations of the desktop program\n.BR orvan (1)\n"
         "without a window, for scripts and checks. It reads the same program folder (the settings "
         "file orvan.ini, the aspect table, the ephemeris files, the place list and the time zone "
         "tables) and never writes the settings back. Its output is plain text on standard "
         "output; messages go to standard error.\n"
         ".SH COMMANDS\n";
  for (const auto& o : Opdrachten()) {
    // Each command is a .TP item, with its usage, description, commands and options indented
    // between .RS and .RE.
    uit << ".TP\n.B " << Roff(o.naam) << '\n';
    if (*o.gebruik) uit << Roff(o.gebruik) << '\n';
    uit << ".RS\n" << Roff(o.omschrijving) << ".\n";
    if (const std::string opdrachten = Deel(o, false); !opdrachten.empty())
      uit << ".br\nCommands: " << Roff(opdrachten) << ".\n";
    if (const std::string opties = Deel(o, true); !opties.empty())
      uit << ".br\nOptions: " << Roff(opties) << ".\n";
    uit << ".RE\n";
  }
  uit << ".SH BIRTH DATA\n"
         "The commands chart, report and db add take a birth moment and place as options "
         "(BIRTH\\-DATA):\n"
         ".PP\n"
         ".B \\-\\-date\n.I DATE\n.B \\-\\-time\n.I TIME\n"
         "(\n.B \\-\\-ut\n|\n.B \\-\\-diff\n.IR H:M:S )\n.RB [ \\-\\-julian ]\n"
         ".B \\-\\-lat\n.I LAT\n.B \\-\\-long\n.I LONG\n"
         ".RB [ \\-\\-house\n.IR X ]\n";
  for (const char* regel : GeboorteUitleg) uit << ".PP\n" << Roff(regel) << '\n';
  uit << ".SH OPTIONS\n"
         ".TP\n.B \\-\\-help\n"
         "Without a command: list every command. After a command: the usage of that command.\n"
         ".TP\n.B \\-\\-version\n"
         "Print the version of Orvan.\n"
         ".SH EXIT STATUS\n"
         ".TP\n.B 0\nSuccess.\n"
         ".TP\n.B 1\nThe command failed: a file could not be read or written, no place matched, "
         "or a chart lies outside the ephemeris files.\n"
         ".TP\n.B 2\nInvalid input; the message names the argument. Nothing is changed.\n"
         ".TP\n.B 3\nThe planet calculator failed (planets).\n"
         ".SH ENVIRONMENT\n"
         ".TP\n.B ORVAN_HOME\n"
         "The program folder. When it is not set, the program folder is\n"
         ".IR $XDG_DATA_HOME /orvan,\n"
         "else\n.IR ~/.local/share/orvan .\n"
         ".TP\n.B XDG_DATA_HOME\nSee ORVAN_HOME.\n"
         ".SH FILES\n"
         ".TP\n.I ~/.local/share/orvan/\n"
         "The program folder. On first use it is created and filled with the shipped data from\n"
         "the\n"
         ".I share/orvan\n"
         "folder of the installation, found beside the program's own folder.\n"
         ".TP\n.I orvan.ini\n"
         "The settings in the program folder, read at start and never written by orvan\\-cli.\n"
         ".SH EXAMPLES\n"
         ".EX\n"
         "orvan\\-cli jd 1.1.2000 12:00\n"
         "orvan\\-cli chart \\-\\-date 1.1.2000 \\-\\-time 12:00 \\-\\-ut \\-\\-lat 52N22 "
         "\\-\\-long 4E54\n"
         "orvan\\-cli place zuri\n"
         ".EE\n"
         ".SH SEE ALSO\n"
         ".BR orvan (1)\n";
}

void SchrijfBashCompletion(std::ostream& uit) {
  uit << "# bash completion for orvan-cli, made from its table of subcommands "
         "(cli/Opdrachten.h).\n"
         "_orvan_cli() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} commands= options=\n"
         "  if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
         "    COMPREPLY=($(compgen -W \"";
  // The first word completes from every command name plus --help and --version.
  for (const auto& o : Opdrachten()) uit << o.naam << ' ';
  uit << "--help --version\" -- \"$cur\"))\n"
         "    return\n"
         "  fi\n"
         "  case ${COMP_WORDS[1]} in\n";
  for (const auto& o : Opdrachten()) {
    // Each row becomes a case branch setting $commands and $options; an unknown first word ends
    // completion.
    uit << "    " << o.naam << ") ";
    if (const std::string opdrachten = Deel(o, false); !opdrachten.empty())
      uit << "commands=\"" << opdrachten << "\"; ";
    const std::string opties = Deel(o, true);
    uit << "options=\"" << opties << (opties.empty() ? "" : " ") << "--help\" ;;\n";
  }
  // A word starting with '-' completes from the options, the second word from the second-level
  // commands, and otherwise COMPREPLY is empty, so "-o default" falls back to file names.
  uit << "    *) return ;;\n"
         "  esac\n"
         "  if [[ $cur == -* ]]; then\n"
         "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
         "  elif [ \"$COMP_CWORD\" -eq 2 ] && [ -n \"$commands\" ]; then\n"
         "    COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\"))\n"
         "  else\n"
         "    COMPREPLY=()\n"
         "  fi\n"
         "}\n"
         "complete -o default -F _orvan_cli orvan-cli\n";
}

}  // namespace orvan::cli
