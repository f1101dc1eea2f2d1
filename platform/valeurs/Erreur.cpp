/*
 * Converts error text between QString and the UTF-8 that Erreur stores, and completes the
 * punctuation of error box messages.
 */
#include "platform/valeurs/Erreur.h"

#include <QString>

Erreur::Erreur(const QString &message) : utf8_(message.toStdString()) {}

QString Erreur::message() const { return QString::fromStdString(utf8_); }

QString texteBoiteErreur(const QString &message)
{
    if (message.isEmpty() || message.back() <= QLatin1Char('.'))
        return message;
    return message + QLatin1Char('.');
}
