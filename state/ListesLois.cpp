#include "ListesLois.h"

#include "Etat.h"

#include <QComboBox>

void AjouteLoiFichier(QComboBox* liste)
{
    liste->addItem(Texte(755), CleLoiFichier);
}

QString NomLoiAffiche(const QString& nom)
{
    return nom == CleLoiFichier ? Texte(755) : nom;
}

QString CleLoi(const QComboBox* liste)
{
    const QVariant cle = liste->currentData();
    return cle.isValid() ? cle.toString() : liste->currentText();
}
