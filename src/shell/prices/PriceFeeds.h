#pragma once

// The clients of the three price services. Each reads its whole answer before it begins to write, so no station waits
// on the network; whatever goes wrong is thrown, and leaves every price as it was. An answer is taken whole or not at
// all: one price in it that is none refuses it, so that no group keeps an old price beside new ones unseen.

#include "platform/Database.h"

/// Its base address is "Harem" of section "Addresses" in "settings.ini".
class THaremAPI {
public:
    explicit THaremAPI(QString AApiKey) : FApiKey(std::move(AApiKey)) {}

    void VerileriCekVeKaydet(Connection& db) const;

private:
    QString FApiKey;
};

/// Its address is that of the API definition "Truncgil".
class TTruncgilAPI {
public:
    static void VerileriCekVeKaydet(Connection& db);
};

/// The shop's own site, with the address and the login of the API definition "BenimSitem".
class TBenimSitemAPI {
public:
    static void VerileriCekVeKaydet(Connection& db);
};
