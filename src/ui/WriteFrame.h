#pragma once

#include "data/uDm.h"
#include "ui/Messages.h"

/// What a kind of write needs, asks and says.
struct WriteKind {
    Right right;
    Notice success;
    Notice failure;
    const char* question = nullptr;
    const char* questionCaption = nullptr;
    Sign questionSign = Sign::Question;

    /// The same kind with another picture beside its question.
    constexpr WriteKind askedWith(Sign sign) const
    {
        WriteKind kind = *this;
        kind.questionSign = sign;
        return kind;
    }
};

namespace writes {
inline constexpr WriteKind insert{Right::Ekle, notices::Kaydedildi, notices::Kaydedilmedi};
inline constexpr WriteKind update{Right::Duzenle, notices::Guncellendi, notices::Kaydedilmedi};
/// An edit of a voucher, an operation or a definition, which is confirmed like a new one.
inline constexpr WriteKind resave{Right::Duzenle, notices::Kaydedildi, notices::Kaydedilmedi};
inline constexpr WriteKind remove{Right::Sil, notices::Silindi, notices::Silinmedi, "KAYIT SİLİNECEKTİR. SİLİNSİN Mİ?",
                                  "KAYIT SİLME"};
inline constexpr WriteKind bin{Right::Sil, notices::Silindi, notices::Silinmedi,
                               "Kayıt Geri Dönüşüm Kutusuna Gönderilecektir. Gönderilsin mi?", "Geri Dönüşüm Kutusu"};
inline constexpr WriteKind restore{Right::GeriYukle, notices::Guncellendi, notices::Kaydedilmedi,
                                   "Kayıt SİSTEME TEKRAR EKLENECEKTİR. EKLENSİN Mİ?", "Geri Yükleme"};
inline constexpr WriteKind erase{Right::Sil, notices::Silindi, notices::Silinmedi,
                                 "Kayıt SİSTEMDEN TAMAMEN SİLİNECEKTİR. SİLİNSİN Mİ?", "Sistemden Silme"};
} // namespace writes

enum class Outcome {
    Done,
    /// No right, "Hayır", or a Refusal: nothing was written.
    Refused,
    /// Rolled back; the failure notice and the error have been shown.
    Failed,
};

/// The frame around every write of a form: right, question, transaction, commit, change signal, notice, and the
/// failure path. `work` may run more than once and may be rolled back, so it leaves the form alone; the form takes
/// over the results after Outcome::Done.
Outcome runWrite(QWidget* owner, const WriteKind& kind, Changes changes, const std::function<void(Transaction&)>& work);
/// The same frame around a command that ends in a Connection::write() of its own, because it has something slow to do
/// first for which no other station should wait.
Outcome runFramed(QWidget* owner, const WriteKind& kind, Changes changes, const std::function<void()>& command);
/// The frame's first steps alone, for a command whose write waits for a later one: throws without the right or when
/// the record form `owner` is out of date, and returns false when the question is answered No.
bool confirm(QWidget* owner, const WriteKind& kind);
