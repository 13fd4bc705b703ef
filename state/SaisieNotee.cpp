#include "SaisieNotee.h"

#include "platform/Dialogues.h"
#include "platform/Textes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace {
// "The values typed have not been computed (or stored) and will be lost. Close the window?"
constexpr int TexteSaisiePerdue = 1500;
} // namespace

QStringList SaisieNotee::Lit(const QWidget* fenetre)
{
    QStringList textes;
    if (!fenetre)
        return textes;
    // A list's own line edit is read as the list.
    for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (const auto* liste = qobject_cast<const QComboBox*>(w)) {
            if (liste->isEditable())
                textes << liste->objectName() + QLatin1Char('=') + liste->currentText();
        } else if (const auto* champ = qobject_cast<const QLineEdit*>(w)) {
            if (!champ->isReadOnly() && !qobject_cast<const QComboBox*>(champ->parentWidget()))
                textes << champ->objectName() + QLatin1Char('=') + champ->text();
        }
    }
    return textes;
}

void SaisieNotee::Note(const QWidget* fenetre)
{
    notee = Lit(fenetre);
    faite = true;
}

bool SaisieNotee::Modifiee(const QWidget* fenetre) const { return faite && Lit(fenetre) != notee; }

bool AccepteAbandonSaisie(bool saisieEnCours)
{
    if (!saisieEnCours)
        return true;
    return Question(Texte(TexteSaisiePerdue), Boutons::OkAnnuler, Reponse::Annuler, Icone::Exclamation) == Reponse::Ok;
}
