#pragma once

#include "platform/Database.h"

/// The yardstick for the program's own overhead: statements prepared and their parameters laid out beforehand, then run
/// straight through the Firebird client library. The rows are fetched and not looked at.
class BareClient {
public:
    BareClient(const QString& file, const std::vector<Query>& statements);
    ~BareClient();

    /// Both run all statements in one transaction like the program's. Reading returns the number of rows.
    int read();
    void write();

private:
    int run(const QByteArray& transactionOptions);

    struct Attached;
    std::unique_ptr<Attached> attached_;
};
