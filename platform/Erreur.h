#pragma once
// The one error type of the program. Core code throws it with the exact French
// text the user is to read; the application's single boundary shows it in the
// general error box (see texteBoiteErreur).
#include <QString>
#include <QByteArray>
#include <exception>

class Erreur : public std::exception {
public:
    explicit Erreur(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString &message() const noexcept { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The text of the general error box: the message with a full stop appended,
// unless it is empty or its last character sorts at or before "." (so "…!"
// or "…." stay as they are, while "…e" gets its full stop).
QString texteBoiteErreur(const QString &message);
