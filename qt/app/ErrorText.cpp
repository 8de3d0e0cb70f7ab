#include "ErrorText.h"

#include "drill/ErrorText.h"

QString errorBoxText(const QString &message)
{
    return QString::fromStdU16String(drill::errorBoxText(message.toStdU16String()));
}
