#pragma once

// The queries that several folders use. One that serves a single form stands beside that form.

#include "platform/Database.h"

Query QryDonem();
Query QryHesapBirim();
Query QryKullanicilar();
Query QryFirmaBil();
Query QryBankalar();
Query QryCariGrup();
Query QryStokGrup();

/// Accounts: all for a null `apid`, the active for 1, the passive for 0.
Query QryCariList(const Value& apid);
/// One account, active or not, with the columns of QryCariList.
Query QryCariIdBul(int id);
Query QryKasaLkp2();
Query QryBnkHspLkp2();

/// Stock items with their group's type and prices; the active ones unless `apid` says otherwise.
Query QryStokLkp2(const Value& apid = 1);
/// These four find active items, with the columns of QryStokLkp2.
Query QryStokIdBul(int id);
Query QryStokAdiBul(const QString& name);
Query QryStokBarkodBul(const QString& barcode);
Query QryStokQrKodBul(const QString& qrCode);

/// Product groups; the active ones unless `apid` says otherwise.
Query QryStokUrunLkp2(const Value& apid = 1);
Query QryStokUrunAdiBul(const QString& name);

/// Throws a Refusal when `date` is not after the end of the closed range.
void Kesinlestirme(Reader& db, QDate date);
