#include "PlayerNameValidator.h"

#include "formats/PlayerFiles.h"

QValidator::State PlayerNameValidator::validate(QString& input, int& /*pos*/) const
{
    return isStorablePlayerName(input) ? Acceptable : Invalid;
}
