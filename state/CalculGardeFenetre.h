// The one keeper of a window's results: the fields they are computed from, registered once,
// and the look of results that are no longer those of the fields on show. Any change of a
// field's text (key, mouse, paste, program) re-examines them; a field retyped to the same
// value ("1.0" over "1") leaves them current. Stale results stay on show greyed, with the
// note when the window has one, and Print, Save and "+" refuse them (text 800).
#pragma once

#include "state/CalculGarde.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QImage;
class QPainter;

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QObject;

class SuiviCalcul {
public:
    SuiviCalcul();
    virtual ~SuiviCalcul();
    SuiviCalcul(const SuiviCalcul&) = delete;
    SuiviCalcul& operator=(const SuiviCalcul&) = delete;

    // The inputs: line edits, lists (their text) and check or radio buttons; a control
    // registered twice counts once.
    void Suit(const std::vector<QWidget*>& champs);
    // An input that is no control of the window (a file chosen, data of another window).
    void SuitValeur(std::function<QString()> valeur);
    // What shows the results, greyed while they are stale, and the note that says why.
    void Montre(const std::vector<QWidget*>& resultats, QLabel* note = nullptr);
    // What else the window does as its results turn stale or current (stops an animation).
    void ApresMarque(std::function<void(bool perimes)> suite);

    // The inputs as they read now.
    EntreesChamps Lit() const;
    // Results on show that are not those of the inputs.
    bool Perimes() const { return affiches && !Courant(); }
    virtual bool Courant() const = 0;
    // True when current; otherwise the refusal (text 800) and false.
    bool VerifieCourant() const;
    // Results on show (current or greyed); the window emptied them or closed: none.
    bool Affiches() const { return affiches; }
    void Efface();

    // A calculation runs: the fields it writes are not the user's edits, and whatever ends
    // it, the results are examined once it is over.
    class EnCours {
    public:
        explicit EnCours(SuiviCalcul& s) : suivi(s) { ++suivi.calculsEnCours; }
        ~EnCours()
        {
            --suivi.calculsEnCours;
            suivi.Marque();
        }
        EnCours(const EnCours&) = delete;
        EnCours& operator=(const EnCours&) = delete;

    private:
        SuiviCalcul& suivi;
    };

    // Greys or restores the results as they stand against the fields.
    void Marque();

protected:
    void MontreCalcul()
    {
        affiches = true;
        Marque();
    }

private:
    std::vector<QPointer<QWidget>> champs;
    std::vector<std::function<QString()>> valeurs;
    std::vector<QPointer<QWidget>> resultats;
    QPointer<QLabel> note;
    std::function<void(bool)> suite;
    bool affiches = false;
    int calculsEnCours = 0;
    // Owns the connections: none outlives the keeper.
    std::unique_ptr<QObject> contexte;
};

template <class Resultats>
class CalculGardeFenetre : public SuiviCalcul {
public:
    // A successful calculation of the inputs as they read now.
    void Garde(const Resultats& r)
    {
        garde.Garde(Lit(), r);
        MontreCalcul();
    }
    // Refused or emptied: the results on show, if any, are of no inputs now.
    void Oublie()
    {
        garde.Oublie();
        Marque();
    }
    bool Present() const { return garde.Present(); }
    bool Courant() const override { return garde.Pour(Lit()); }
    const EntreesChamps& EntreesGardees() const { return garde.EntreesGardees(); }
    const Resultats& ResultatsGardes() const { return garde.ResultatsGardes(); }
    unsigned Numero() const { return garde.Numero(); }

private:
    CalculGarde<EntreesChamps, Resultats> garde;
};

// The note of a window's stale results, red under them; its place is kept while hidden, so
// nothing moves under the pointer as it comes and goes.
QLabel* NoteResultatsPerimes(QWidget* parent);

// Paints a picture of results with `peint`: as drawn while current; while its window greys
// them (the picture disabled), in greys and lightened, as the greyed numbers beside it.
// The grey look is made once while the picture stays stale and draws the same, and
// repainting copies it.
void PeintResultats(QWidget& image, const std::function<void(QPainter&)>& peint);
// The grey look of a stale picture as last painted; null while the picture is current.
QImage ImageGriseeDe(const QWidget& image);
