#include "ControlesChamps.h"

#include "platform/Dialogues.h"

#include <QLineEdit>

bool ControleChamp(QLineEdit* champ, GrandeurPhysique g)
{
    if (!champ || LitGrandeur(champ->text(), g))
        return true;
    MsgBox(MessagePlage(champ->text(), g), Icone::Exclamation);
    if (champ->isVisible() && champ->isEnabled())
        champ->setFocus(Qt::OtherFocusReason);
    return false;
}

bool ControleNombre(QLineEdit* champ, GrandeurPhysique g)
{
    if (!champ || champ->text().trimmed().isEmpty() || NombreStrict(champ->text()))
        return true;
    MsgBox(MessagePlage(champ->text(), g), Icone::Exclamation);
    if (champ->isVisible() && champ->isEnabled())
        champ->setFocus(Qt::OtherFocusReason);
    return false;
}

bool ControleChamps(std::initializer_list<std::pair<QLineEdit*, GrandeurPhysique>> champs)
{
    for (const auto& [champ, g] : champs)
        if (!ControleChamp(champ, g))
            return false;
    return true;
}
