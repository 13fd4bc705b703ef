// Cam studies typed in their shown data windows with real keys and clicks, as a person
// types them, then computed.
#pragma once

#include "camdesign/CamesConjuguees.h"
#include "camdesign/DatoCama.h"
#include "camdesign/FenetreDonnees.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "platform/Dialogues.h"
#include "support/Evenements.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <array>
#include <utility>
#include <vector>

// A page of segments typed as a person types it: start (first page only), end, cam
// rotation, law, C, then Suivante clicked.
inline void TapePages(QLineEdit* debut, QLineEdit* fin, QLineEdit* duree, QComboBox* loi, QLineEdit* c,
                      QPushButton* suivante, const std::vector<std::array<const char*, 3>>& pages,
                      const char* depart = "0")
{
    Saisit(debut, QString::fromLatin1(depart));
    for (const auto& [f, d, l] : pages) {
        Saisit(fin, QString::fromLatin1(f));
        Saisit(duree, QString::fromLatin1(d));
        SaisitListe(loi, QString::fromLatin1(l));
        Saisit(c, QStringLiteral("0.5"));
        Clique(suivante);
    }
}

// The same in a cam data window.
inline void TapePages(FenetreDonnees* f, const std::vector<std::array<const char*, 3>>& pages, const char* depart = "0")
{
    TapePages(f->ChampDebut(), f->ChampFin(), f->ChampDuree(), f->Combo1, f->ChampC(), f->Suivante, pages, depart);
}

// Disc cam: pivot 100 mm away, arms 60 and 80 mm, roller 10 mm, 60 rpm; the arm swings
// 5 -> 25 -> 5 degrees, half a turn each way. The messages so far cleared, then Calculer.
inline void CalculeDisqueAuClavier(DatoCama* f)
{
    const std::pair<QLineEdit*, const char*> mecanisme[] = {
        {f->Text1, "100"}, {f->Text2, "0"},   {f->Text3, "60"}, {f->Text4, "80"}, {f->Text5, "0"},
        {f->Text6, "10"},  {f->Text18, "60"}, {f->Text7, "2"},  {f->Text8, "1"},  {f->Text9, "20"},
        {f->Text10, "1"},  {f->Text11, "0"},  {f->Text12, "0"}};
    for (const auto& [champ, texte] : mecanisme)
        Saisit(champ, QString::fromLatin1(texte));
    SaisitEtQuitte(f->Text13, QStringLiteral("2"));
    // The arm keeps off the line of centres (0 degrees), where its roller would jam.
    TapePages(f, {{"25", "180", "MS"}, {"5", "180", "MS"}}, "5");
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
}

// Conjugate pair: pivot 120 mm away, both arms 90 mm with 10 mm rollers 70 degrees apart,
// 60 rpm, two segments; each field left with Tab, as the window reads it on leaving. Then
// (CalculeConjugueesAuClavier) the guide arm's swing 20 -> 50 -> 20 degrees, half a turn each
// way, the messages so far cleared, and Calculer.
inline void TapeMecanismeConjuguees(CamesConjugeesOscillation* f)
{
    SaisitEtQuitte({{f->Text1, "120"}, {f->Text15, "0"}, {f->Text2, "90"}, {f->Text3, "10"}, {f->Text4, "90"},
                    {f->Text5, "10"}, {f->Text6, "70"}, {f->Text7, "60"}, {f->Text13, "0.2"}, {f->Text16, "3"}});
    SaisitEtQuitte(f->Text8, QStringLiteral("2"));
    QTest::keyClick(f->Combo2, Qt::Key_Tab);
}

// Its two segments, 20 -> 50 -> 20 degrees in CYC over half a turn each.
inline void TapePagesConjuguees(CamesConjugeesOscillation* f)
{
    TapePages(f->Text9, f->Text10, f->Text11, f->Combo1, f->Text12, f->Suivante,
              {{"50", "180", "CYC"}, {"20", "180", "CYC"}}, "20");
}

inline void CalculeConjugueesAuClavier(CamesConjugeesOscillation* f)
{
    TapeMecanismeConjuguees(f);
    TapePagesConjuguees(f);
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
}

// Globoidal indexer: GLB 125 with KR 26 rollers, 8 stations, 8 rollers, 120 degrees, law MS,
// picked and typed as a person does; not computed.
inline void TapeIndexeurGlobique(GlobiqueIndexeur* f)
{
    ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLB 125"));
    ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 26"));
    Saisit(f->Text5, QStringLiteral("8"));
    Saisit(f->Text6, QStringLiteral("8"));
    Saisit(f->Text7, QStringLiteral("120"));
    ChoisitALaSouris(f->DerouleLois, QStringLiteral("MS"));
}

// Globoidal oscillator: GLO 160 with KR 26 rollers, four rollers 40 degrees apart, 60 degrees
// of swing, the zones 120 / 60 / 120 / 60, laws MS out and MSH back; not computed.
inline void TapeOscillateurGlobique(GlobiqueOscillateur* f)
{
    Saisit(f->Text7, QStringLiteral("120"));
    Saisit(f->Text19, QStringLiteral("60"));
    Saisit(f->Text22, QStringLiteral("120"));
    ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLO 160"));
    ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 26"));
    Saisit(f->Text6, QStringLiteral("4"));
    Saisit(f->Text27, QStringLiteral("40"));
    Saisit(f->Text5, QStringLiteral("60"));
    ChoisitALaSouris(f->DerouleLois1, QStringLiteral("MS"));
    ChoisitALaSouris(f->DerouleLois2, QStringLiteral("MSH"));
}
