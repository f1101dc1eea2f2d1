#pragma once
// The one error type of the program. Core code throws it with the exact French
// text the user is to read; the application's single boundary shows it in the
// general error box (see texteBoiteErreur). The text is kept in UTF-8, so the
// picture readers that the thumbnailer runs without Qt throw it too.
#include <exception>
#include <string>

class QString;

class Erreur : public std::exception {
public:
    explicit Erreur(std::string utf8) : utf8_(std::move(utf8)) {}
    explicit Erreur(const QString &message);
    QString message() const;
    const char *what() const noexcept override { return utf8_.c_str(); }

private:
    std::string utf8_;
};

// The text of the general error box: the message with a full stop appended,
// unless it is empty or its last character sorts at or before "." (so "…!"
// or "…." stay as they are, while "…e" gets its full stop).
QString texteBoiteErreur(const QString &message);
