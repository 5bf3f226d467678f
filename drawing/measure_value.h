#pragma once

#include <cstdint>
#include <functional>

// Pages keep every length in whole hundredths of a millimetre and turn it
// into device pixels only when a page is drawn, so a page prints the same on
// any printer and shows the same at any zoom.
class TmcValue {
public:
    // Written directly by the page engine; writing it fires nothing.
    std::int32_t Value = 0;
    // Fired by the three setters after they have stored the new value.
    std::function<void(TmcValue& sender)> OnChange;

    long double MM() const;
    long double CM() const;
    long double Inch() const;
    // On the screen at its logical resolution.
    int Pixels() const;

    void SetMM(long double mm);
    void SetCM(long double cm);
    void SetInch(long double inches);

private:
    void store(long double hundredths);
};

// What a number passed to a recording operation is measured in.
enum TmcUnitsCode : std::uint8_t { muHundredths = 0, muMM = 1, muCM = 2, muInch = 3 };

// `x` in the units `units` as whole hundredths of a millimetre; an unknown
// code counts as hundredths already.
std::int32_t ToHundredths(std::uint8_t units, long double x);

// A length in every unit at once, as page mouse events and text measurement
// hand it out.
struct TmcUnits {
    std::int32_t Hundredths = 0;
    long double MM = 0, CM = 0, Inch = 0;

    static TmcUnits FromHundredths(std::int32_t hundredths);
};
