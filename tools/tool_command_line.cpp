/*
 * Wraps QCommandLineParser for the set-up tools. The constructor registers --help, the tool's own
 * options and --source; parse then processes the arguments and checks the required ones. isSet,
 * value and sourceDir read the parsed result, so they need parse to have run first.
 */
#include "tool_command_line.h"

#include "data_directory.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

const QString sourceOption = QStringLiteral("source");

}  // namespace

ToolCommandLine::ToolCommandLine(QString toolName, const QString &description,
                                 const QList<QCommandLineOption> &options)
    : toolName_(std::move(toolName))
{
    parser_.setApplicationDescription(description);
    parser_.addHelpOption();
    parser_.addOptions(options);
    parser_.addOption(QCommandLineOption(
        sourceOption,
        QStringLiteral("Folder holding db/ and templates/ (by default the installed one, else the "
                       "source tree)."),
        QStringLiteral("REPO_DIR")));
}

bool ToolCommandLine::parse(const QCoreApplication &app, const QStringList &required)
{
    // process ends the program by itself on --help or on an unknown option.
    parser_.process(app);
    QStringList missing;
    // Every missing name is collected so that a single line lists them all, e.g. "tool: missing
    // --a, --b".
    for (const QString &name : required)
        if (!parser_.isSet(name))
            missing << QStringLiteral("--") + name;
    if (missing.isEmpty())
        return true;
    QTextStream(stderr) << toolName_ << ": missing " << missing.join(QStringLiteral(", ")) << '\n'
                        << parser_.helpText();
    return false;
}

QString ToolCommandLine::sourceDir() const
{
    // A given folder is returned unchecked. Only when --source is absent is DataDirectory asked.
    return parser_.isSet(sourceOption) ? parser_.value(sourceOption) : DataDirectory::locate({});
}

int ToolCommandLine::fail(const QString &message) const
{
    QTextStream(stderr) << toolName_ << ": " << message << '\n';
    return 1;
}
