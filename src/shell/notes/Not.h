#pragma once

#include "platform/Database.h"

/// A note as the record form edits it. Dates and times may be empty.
struct Not {
    int id = 0;
    QString unvanSirket;
    QDate baslamaTarih;
    QTime baslamaSaat;
    QString baslangicNotu;
    QDate sonucTarih;
    QTime sonucSaat;
    QString sonucNotu;
    QDate vade;
    bool aktif = true;
};

/// The active notes for an `apid` of 1, the passive for 0; in the order in which they were made.
Query QryNotlar(int apid);
/// The active notes, the latest due date first.
Query QryNotMain();

Not loadNot(Reader& db, int id);
/// Returns the note's ID.
int saveNot(Transaction& tx, const Not& note);
