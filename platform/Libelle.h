// A message as a value: numbered texts and the values they name, in the order they read.
// A calculation builds it without reaching the texts of a language; the window words it
// (Redige) in the working language of the moment.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

class Libelle {
public:
    Libelle() = default;
    // A value or punctuation, as it stands in every language.
    Libelle(QString brut);
    Libelle(const char* brut) : Libelle(QString::fromUtf8(brut)) {}
    // Text n of the working language.
    static Libelle Numero(int n);

    // The lowest %1…%99 of this message replaced, as QString::arg does, once worded.
    Libelle arg(const Libelle& a) const;
    Libelle arg(int n) const { return arg(Libelle(QString::number(n))); }
    // Several markers at once, as QString::arg(a, b, …) does (up to nine).
    Libelle arg(std::initializer_list<Libelle> valeurs) const;

    Libelle& operator+=(const Libelle& suite);
    friend Libelle operator+(Libelle a, const Libelle& b) { return a += b; }

    // Worded with Texte(); with `texte` for the numbered texts instead.
    QString Redige() const;
    QString Redige(QString (*texte)(int)) const;
    bool Vide() const { return morceaux.empty(); }
    // The numbered texts it names, in the order they read.
    std::vector<int> Numeros() const;

    friend bool operator==(const Libelle&, const Libelle&) = default;

private:
    // Text `numero`, or `brut` as it stands (numero 0), or the message `groupe` (one
    // element) when markers were replaced in a message of several pieces; then the
    // substitutions, each one QString::arg call, in order.
    struct Morceau {
        int numero = 0;
        QString brut;
        std::vector<Libelle> groupe;
        std::vector<std::vector<Libelle>> substitutions;
        friend bool operator==(const Morceau&, const Morceau&) = default;
    };
    std::vector<Morceau> morceaux;
};

// Text n, to be worded by the window.
inline Libelle Tx(int n) { return Libelle::Numero(n); }

// "Segment 3: ", "Line 12: ": text n and a number before what is said of it, with the working
// language's own colon (text 808: "\u00a0:" in French).
inline Libelle Intitule(int n, int numero)
{
    return Tx(n) + Libelle(QStringLiteral(" %1").arg(numero)) + Tx(808) + Libelle(" ");
}
