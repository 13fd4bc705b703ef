// The standard law window: one law of the law table, or the modified sine law with a
// constant-velocity share the user types ("MS_Spe"), named by the chooser that opens it.
#pragma once

#include "LoisParticulieres.h"

class LoiMouv : public ModeleFenetreLoi, public FenetreLoiUnique<LoiMouv> {
    Q_OBJECT
public:
    LoiMouv();
    void MiseJourUnites();
    // The unit options: the captions change, the typed fields stay.
    void ChangeUnitesSaisies();
    void CalculeCoefs();
    void Combo1_Click();
    void Calculer_Click() override;

    QLineEdit *Text0, *Text1, *Text2, *Text3, *Text4, *Text5;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label14, *Label15, *Label18, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24;
    QLabel *Label12, *Label13, *Label16, *Label17;
    int IndiceLoiChoisie = 0;
    // The law edited: the chosen row of the law table, or the share typed for "MS_Spe".
    DefinitionLoi LoiEdition;

protected:
    DocumentLoi Document() const override;
    QStringList EntreesPropres() const override;

private:
    bool Text5Visible() const;
};
