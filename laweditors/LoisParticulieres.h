// The four special law windows: the Hesser law, the liquid law, the dissymmetric
// modified sine-harmonic law and the fast-advance, slow-approach law.
#pragma once

#include "ModeleFenetreLoi.h"
#include "state/ControlesChamps.h"

#include <QPointer>

// One window of each kind at a time: the first use loads it, closing forgets it.
template <class F>
class FenetreLoiUnique {
public:
    // Created on the first call. The QPointer becomes null once the window is destroyed, so a call
    // after that builds a new one.
    static F* Instance()
    {
        if (!Unique())
            Unique() = new F;
        return Unique();
    }
    // Returns the window without creating one: null when none was created or it has been
    // destroyed.
    static F* Chargee() { return Unique(); }
    // The pointer is cleared before Ferme runs. Anything Ferme triggers then sees no window loaded
    // through Chargee, and a later Instance builds a fresh one.
    static void Decharge()
    {
        if (F* f = Unique()) {
            Unique() = nullptr;
            f->Ferme();
        }
    }

private:
    // A function-local static gives one pointer per window type F, set up on first use and shared
    // by Instance, Chargee and Decharge.
    static QPointer<F>& Unique()
    {
        static QPointer<F> f;
        return f;
    }
};

// Calculer_Click runs from the template's Calculer button only once no field in champsSaisis or
// Combo1 is empty. Document gives the paper that TermineCalcul completes with the units, maxima
// and law.
class LoiHes : public ModeleFenetreLoi, public FenetreLoiUnique<LoiHes> {
    Q_OBJECT
public:
    LoiHes();
    void Calculer_Click() override;

    QLineEdit *Text1, *Text2, *Text4;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label7, *Label8, *Label9, *Label13, *Label17, *Label18,
        *Label19, *Label27;
    QLabel *Label11, *Label12, *Label15, *Label16, *Label25;

protected:
    DocumentLoi Document() const override;
};

// The same template contract as LoiHes, with one more input field and the larger acceleration peak
// shown on its own label.
class LoisLiq : public ModeleFenetreLoi, public FenetreLoiUnique<LoisLiq> {
    Q_OBJECT
public:
    LoisLiq();
    void Calculer_Click() override;

    QLineEdit *Text1, *Text2, *Text3, *Text4;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label13,
        *Label14, *Label17, *Label18, *Label19, *Label26, *Label27, *Label28;
    QLabel *Label11, *Label12, *Label15, *Label16, *Label25;
    // The larger of the two acceleration peaks, beside its caption Label14, with its unit.
    QLabel *ValeurAccelerationMaxi, *UniteAccelerationMaxi;

protected:
    DocumentLoi Document() const override;
};

// The same template contract: Calculer_Click after the empty-field check, and Document as the base
// of the kept paper.
class LoiMSHDis : public ModeleFenetreLoi, public FenetreLoiUnique<LoiMSHDis> {
    Q_OBJECT
public:
    LoiMSHDis();
    void Calculer_Click() override;

    QLineEdit *Text1, *Text2, *Text3, *Text4;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label13,
        *Label14, *Label17, *Label18, *Label22, *Label29;
    QLabel *Label11, *Label12, *Label15, *Label16;

protected:
    DocumentLoi Document() const override;
};

// Five input fields, the most of the four windows. Besides the template's regleAngles it keeps a
// second field rule, regleZones.
class LoiSpe : public ModeleFenetreLoi, public FenetreLoiUnique<LoiSpe> {
    Q_OBJECT
public:
    LoiSpe();
    void Calculer_Click() override;

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label13,
        *Label14, *Label17, *Label18, *Label19, *Label20, *Label21, *Label23, *Label24, *Label26, *Label27,
        *Label28, *Label29;
    QLabel *Label11, *Label12, *Label15, *Label16, *Label22, *Label25;

protected:
    DocumentLoi Document() const override;

private:
    RegleEntreChamps regleZones;
};
