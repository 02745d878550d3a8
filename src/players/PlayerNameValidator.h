#pragma once

#include <QValidator>

/// Accepts only names a player file can hold (see isStorablePlayerName), so the name
/// field of the login window never takes a character the files would lose.
class PlayerNameValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
