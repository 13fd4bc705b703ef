/*
 * Adds, names and reads the law-file entry of the law lists.
 */
#include "ListesLois.h"

#include "Etat.h"

#include <QComboBox>

void AjouteLoiFichier(QComboBox* liste)
{
    liste->addItem(Texte(TexteLoiFichier), CleLoiFichier);
}

QString NomLoiAffiche(const QString& nom)
{
    return nom == CleLoiFichier ? Texte(TexteLoiFichier) : nom;
}

QString CleLoi(const QComboBox* liste)
{
    const QVariant cle = liste->currentData();
    // Entries added without data give their shown text.
    return cle.isValid() ? cle.toString() : liste->currentText();
}
