-- Tables of the shared database. The contents come from the other files of this folder.

-- Numbered texts, one column per language; English is the fallback (fourth column).
CREATE TABLE "Idiomas" (
    "Numero"   INTEGER PRIMARY KEY,
    "Longueur" INTEGER NOT NULL,
    "Français" TEXT,
    "English"  TEXT,
    "Español"  TEXT
);

-- Motion laws: four zone widths (adding up to 1), their coefficients, default symmetry.
CREATE TABLE "Lois" (
    "NomLoi"  TEXT NOT NULL,
    "Ca"      REAL NOT NULL,
    "Cv"      REAL NOT NULL,
    "CoefA"   REAL NOT NULL,
    "CoefB"   REAL NOT NULL,
    "CoefC"   REAL NOT NULL,
    "CoefD"   REAL NOT NULL,
    "CoefS"   REAL NOT NULL,
    "CodeMan" INTEGER NOT NULL
);
CREATE INDEX "Lois_NomLoi" ON "Lois" ("NomLoi");
