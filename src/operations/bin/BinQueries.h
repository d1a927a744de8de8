#pragma once

// What is in the recycle bin. Each query starts from the few binned rows, through their index.

#include "platform/Database.h"

/// ID is the movement's.
Query QryCariHrktSil();
Query QryKasaHrktSil();
Query QryBnkHspHrktSil();
/// ID is the line's or the payment row's, FISID its voucher's.
Query QryFisHrktSil();
Query QryFisTahOdmSil();
