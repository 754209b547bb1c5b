// SPDX-License-Identifier: MIT
#include "places/place_states_hi.h"

#include <QHash>

namespace quadrivo {

// Looks the state up in a constant hash that is built on the first call and kept for the life of
// the program; C++ makes that first initialisation safe when threads race to it. Keys are compared
// whole and exactly, with no folding of case, spaces or diacritics, so an entry has to match the
// spelling in Place::state, suffix included: "Koshi (Nepal)" is found, "Koshi" or "koshi (Nepal)"
// is not. A state respelt in the data therefore loses its Hindi name without any error until its
// key here follows.
QString HindiStateName(const QString &state)
{
    // The names as the place index spells them, from the GeoNames first-level divisions; the
    // Hindi ones as the states and the textbooks write them.
    static const QHash<QString, QString> names = {
        {"Andaman and Nicobar", "अंडमान और निकोबार"},
        {"Andhra Pradesh", "आंध्र प्रदेश"},
        {"Arunachal Pradesh", "अरुणाचल प्रदेश"},
        {"Assam", "असम"},
        {"Bihar", "बिहार"},
        {"Chandigarh", "चंडीगढ़"},
        {"Chhattisgarh", "छत्तीसगढ़"},
        {"Dadra and Nagar Haveli and Daman and Diu", "दादरा और नगर हवेली और दमन और दीव"},
        {"Delhi", "दिल्ली"},
        {"Goa", "गोवा"},
        {"Gujarat", "गुजरात"},
        {"Haryana", "हरियाणा"},
        {"Himachal Pradesh", "हिमाचल प्रदेश"},
        {"Jammu and Kashmir", "जम्मू और कश्मीर"},
        {"Jharkhand", "झारखंड"},
        {"Karnataka", "कर्नाटक"},
        {"Kerala", "केरल"},
        {"Ladakh", "लद्दाख"},
        {"Lakshadweep", "लक्षद्वीप"},
        {"Madhya Pradesh", "मध्य प्रदेश"},
        {"Maharashtra", "महाराष्ट्र"},
        {"Manipur", "मणिपुर"},
        {"Meghalaya", "मेघालय"},
        {"Mizoram", "मिज़ोरम"},
        {"Nagaland", "नागालैंड"},
        {"Odisha", "ओडिशा"},
        {"Puducherry", "पुदुचेरी"},
        {"Punjab", "पंजाब"},
        {"Rajasthan", "राजस्थान"},
        {"Sikkim", "सिक्किम"},
        {"Tamil Nadu", "तमिलनाडु"},
        {"Telangana", "तेलंगाना"},
        {"Tripura", "त्रिपुरा"},
        {"Uttar Pradesh", "उत्तर प्रदेश"},
        {"Uttarakhand", "उत्तराखंड"},
        {"West Bengal", "पश्चिम बंगाल"},
        {"Bagmati Province (Nepal)", "बागमती प्रदेश (नेपाल)"},
        {"Gandaki Pradesh (Nepal)", "गंडकी प्रदेश (नेपाल)"},
        {"Karnali Pradesh (Nepal)", "कर्णाली प्रदेश (नेपाल)"},
        {"Koshi (Nepal)", "कोशी प्रदेश (नेपाल)"},
        {"Lumbini Province (Nepal)", "लुंबिनी प्रदेश (नेपाल)"},
        {"Madhesh (Nepal)", "मधेश प्रदेश (नेपाल)"},
        {"Sudurpashchim Pradesh (Nepal)", "सुदूरपश्चिम प्रदेश (नेपाल)"},
    };
    // For an absent key, value() gives a default-constructed QString and adds nothing to the
    // table, so an unknown state costs no memory and the caller can test isEmpty() to fall back on
    // the English name.
    return names.value(state);
}

} // namespace quadrivo
