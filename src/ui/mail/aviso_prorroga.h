#pragma once

class QWidget;
class TSecurityUser;

// The notice that a general quotation was extended, offered to the staff who made particular
// quotations derived from it: one row per derived quotation, none ticked, sent as the user
// chooses. Nothing is recorded afterwards.
class AvisoProrroga
{
public:
    AvisoProrroga(const TSecurityUser &usuario, QWidget *padre = nullptr);

    // Shows the sending window when quotation padre has derived particular quotations; false
    // when it has none.
    bool envio(int padre);

private:
    const TSecurityUser &usuario_;
    QWidget *padre_;
};
