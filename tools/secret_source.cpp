/*
 * Reads one password from a file, an environment variable or the terminal, in that order of
 * preference, and rejects an empty result. For a file and for the terminal only the first line
 * counts, stripped of a trailing carriage return, and at most kLongestPassword bytes are read.
 * Terminal input is typed with echo turned off by the EchoOff guard, which restores the saved
 * settings when it goes out of scope.
 */
#include "secret_source.h"

#include "setup_error.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// Upper bound in bytes on what is read from a password file or from the terminal.
constexpr qint64 kLongestPassword = 4096;

// Echo is turned off while the line is typed and restored afterwards.
class EchoOff
{
public:
    // active_ is false when stdin's settings cannot be read, for example when it is not a
    // terminal; then nothing is changed and the destructor restores nothing.
    EchoOff() : active_(tcgetattr(STDIN_FILENO, &saved_) == 0)
    {
        if (!active_)
            return;
        termios quiet = saved_;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also throws away input typed before the prompt, so it cannot end up in the
        // password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~EchoOff()
    {
        if (active_)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    termios saved_{};
    bool active_;
};

// Keeps the text before the first newline, or all of it when there is none, and drops one trailing
// '\r' so a file with Windows line endings gives the same password.
QString firstLine(const QByteArray &bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    QByteArray line = end < 0 ? bytes : bytes.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

}  // namespace

SecretSource::SecretSource(QString file, const char *environmentVariable, QString prompt)
    : file_(std::move(file)), environmentVariable_(environmentVariable), prompt_(std::move(prompt))
{
}

bool SecretSource::given() const
{
    return !file_.isEmpty() || qEnvironmentVariableIsSet(environmentVariable_);
}

QString SecretSource::read() const
{
    QString password;
    if (!file_.isEmpty())
        password = fromFile();
    else if (qEnvironmentVariableIsSet(environmentVariable_))
        password = qEnvironmentVariable(environmentVariable_);
    else
        password = fromTerminal();
    // Covers an empty first line in the file, an empty environment variable and a bare Enter at
    // the prompt.
    if (password.isEmpty())
        throw SetupError(QStringLiteral("%1: la contraseña está vacía").arg(prompt_));
    return password;
}

QString SecretSource::fromFile() const
{
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly))
        throw SetupError(QStringLiteral("No se pudo leer el archivo de contraseña %1: %2")
                             .arg(file_, file.errorString()));
    return firstLine(file.read(kLongestPassword));
}

QString SecretSource::fromTerminal() const
{
    if (!isatty(STDIN_FILENO))
        throw SetupError(QStringLiteral("%1: falta la contraseña (use un archivo con la opción "
                                        "correspondiente o la variable %2)")
                             .arg(prompt_, QLatin1String(environmentVariable_)));
    QTextStream(stderr) << prompt_ << ": " << Qt::flush;
    QByteArray line;
    {
        // The inner block restores echo before the newline is written to stderr, including when
        // reading stops early.
        EchoOff quiet;
        // Stops at a newline, at end of input or at kLongestPassword characters; anything typed
        // beyond the cap stays unread on stdin.
        for (int c = std::getchar(); c != EOF && c != '\n' && line.size() < kLongestPassword;
             c = std::getchar())
            line.append(char(c));
    }
    QTextStream(stderr) << '\n';
    return firstLine(line);
}
