<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the sheet numbers of the point LAT LON at every scale, old series and Open Series.</source>
        <translation>बिंदु LAT LON की शीट संख्याएँ हर मापनी पर छापें, पुरानी शृंखला और ओपन सीरीज़ की।</translation>
    </message>
    <message>
        <source>Print the edges and scale of the sheet NUMBER (45H/7/NE, G43X12NE, G43X12Y, …).</source>
        <translation>शीट NUMBER (45H/7/NE, G43X12NE, G43X12Y, …) की सीमाएँ और मापनी छापें।</translation>
    </message>
    <message>
        <source>Print the other series&apos; number or numbers for the ground of the sheet NUMBER (45H/7 gives G43T7, G43 gives 45 and 54).</source>
        <translation>शीट NUMBER के भूभाग की दूसरी शृंखला में संख्या या संख्याएँ छापें (45H/7 से G43T7, G43 से 45 और 54)।</translation>
    </message>
    <message>
        <source>Run the walkthrough&apos;s steps for LAT LON without a window (four, or five with --series open); needs --out, --pdf or both.</source>
        <translation>LAT LON के लिए चरणबद्ध प्रदर्शन के चरण बिना विंडो के चलाएँ (चार, या --series open के साथ पाँच); --out, --pdf या दोनों चाहिए।</translation>
    </message>
    <message>
        <source>Folder for the pictures of --walkthrough (step0.png …).</source>
        <translation>--walkthrough के चित्रों का फ़ोल्डर (step0.png …)।</translation>
    </message>
    <message>
        <source>Client area of the window for --walkthrough (default and smallest 969x746).</source>
        <translation>--walkthrough के लिए विंडो का भीतरी क्षेत्र (पूर्वनिर्धारित और न्यूनतम: 969x746)।</translation>
    </message>
    <message>
        <source>Speed of --walkthrough: slow, normal or fast (default fast).</source>
        <translation>--walkthrough की गति: slow, normal या fast (पूर्वनिर्धारित: fast)।</translation>
    </message>
    <message>
        <source>Pixels per design pixel of the pictures of --walkthrough, 1 to 4 (default 1); 2 draws them at twice the resolution, for print and a sharper handout.</source>
        <translation>--walkthrough के चित्रों का आवर्धन: डिज़ाइन के एक पिक्सेल के लिए कितने पिक्सेल, 1 से 4 (पूर्वनिर्धारित: 1); 2 उन्हें दुगुने रिज़ॉल्यूशन पर बनाता है, छपाई और अधिक स्पष्ट पत्रक के लिए।</translation>
    </message>
    <message>
        <source>Series whose walkthrough --walkthrough runs: old (four steps, the default) or open (the Open Series&apos; five steps).</source>
        <translation>वह शृंखला जिसका प्रदर्शन --walkthrough चलाता है: old (चार चरण, पूर्वनिर्धारित) या open (ओपन सीरीज़ के पाँच चरण)।</translation>
    </message>
    <message>
        <source>Language of the texts: hi (Hindi) or en (English); without it, the remembered choice, else the system&apos;s.</source>
        <translation>पाठों की भाषा: hi (हिंदी) या en (अंग्रेज़ी); इसके बिना याद रखा गया चुनाव, वह न हो तो सिस्टम की भाषा।</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>यह सहायता दिखाएँ।</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>संस्करण दिखाएँ।</translation>
    </message>
    <message>
        <source>Quadrivo shows, step by step, how the number of the topographical map sheet that holds a point is found.
LAT and LON are written 24:25:0, 24°25&apos;0&quot; or 24.4167 (degrees north and east).</source>
        <translation>Quadrivo चरण-दर-चरण दिखाता है कि किसी बिंदु वाली स्थलाकृतिक मानचित्र शीट की संख्या कैसे ज्ञात की जाती है।
LAT और LON को 24:25:0, 24°25&apos;0&quot; या 24.4167 की तरह लिखें (उत्तर और पूर्व के अंश)।</translation>
    </message>
    <message>
        <source>latitude: %1</source>
        <translation>अक्षांश: %1</translation>
    </message>
    <message>
        <source>longitude: %1</source>
        <translation>देशांतर: %1</translation>
    </message>
    <message>
        <source>%1: the old series has no %2 sheets</source>
        <translation>%1: पुरानी शृंखला में %2 की शीटें नहीं हैं</translation>
    </message>
    <message>
        <source>%1: the Open Series has no %2 sheets</source>
        <translation>%1: ओपन सीरीज़ में %2 की शीटें नहीं हैं</translation>
    </message>
    <message>
        <source>%1: no old-series sheet covers this ground; the index map leaves it out</source>
        <translation>%1: पुरानी शृंखला की कोई शीट यह भूभाग नहीं ढकती; सूचक मानचित्र इसे छोड़ देता है</translation>
    </message>
    <message>
        <source>--walkthrough needs --out DIR, --pdf FILE or both</source>
        <translation>--walkthrough के साथ --out DIR, --pdf FILE या दोनों चाहिए</translation>
    </message>
    <message>
        <source>--out and --pdf need a name, not an empty one</source>
        <translation>--out और --pdf को कोई नाम चाहिए, खाली नहीं</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT up to 8000x8000, not &quot;%1&quot;</source>
        <translation>--size का मान WIDTHxHEIGHT (चौड़ाई x ऊँचाई) 8000x8000 तक होना चाहिए, &quot;%1&quot; नहीं</translation>
    </message>
    <message>
        <source>--size %1 cannot hold the picture; the smallest size that works is %2x%3</source>
        <translation>--size %1 में चित्र नहीं समाता; सबसे छोटा मान्य आकार %2x%3 है</translation>
    </message>
    <message>
        <source>--scale must be a number from 1 to 4, not &quot;%1&quot;</source>
        <translation>--scale 1 से 4 तक की संख्या होनी चाहिए, &quot;%1&quot; नहीं</translation>
    </message>
    <message>
        <source>--speed must be slow, normal or fast, not &quot;%1&quot;</source>
        <translation>--speed slow, normal या fast होनी चाहिए, &quot;%1&quot; नहीं</translation>
    </message>
    <message>
        <source>--lang must be hi or en, not &quot;%1&quot;</source>
        <translation>--lang hi या en होनी चाहिए, &quot;%1&quot; नहीं</translation>
    </message>
    <message>
        <source>nothing to do; see quadrivo --help</source>
        <translation>करने को कुछ नहीं है; quadrivo --help देखें</translation>
    </message>
    <message>
        <source>no coordinate given</source>
        <translation>कोई निर्देशांक नहीं दिया गया</translation>
    </message>
    <message>
        <source>coordinate must not be negative in %1</source>
        <translation>%1 में निर्देशांक ऋणात्मक नहीं होना चाहिए</translation>
    </message>
    <message>
        <source>number is too long in %1</source>
        <translation>%1 में संख्या बहुत लंबी है</translation>
    </message>
    <message>
        <source>cannot read %1 as degrees, minutes and seconds</source>
        <translation>%1 को अंश, मिनट और सेकंड के रूप में नहीं पढ़ा जा सकता</translation>
    </message>
    <message>
        <source>degrees must be 0 to 360 in %1</source>
        <translation>%1 में अंश 0 से 360 तक होने चाहिए</translation>
    </message>
    <message>
        <source>minutes must be 0 to 59 in %1</source>
        <translation>%1 में मिनट 0 से 59 तक होने चाहिए</translation>
    </message>
    <message>
        <source>seconds must be 0 to 59 in %1</source>
        <translation>%1 में सेकंड 0 से 59 तक होने चाहिए</translation>
    </message>
    <message>
        <source>no sheet number given</source>
        <translation>कोई शीट संख्या नहीं दी गई</translation>
    </message>
    <message>
        <source>cannot read %1 as a sheet number</source>
        <translation>%1 को शीट संख्या के रूप में नहीं पढ़ा जा सकता</translation>
    </message>
    <message>
        <source>no %1 sheet is numbered %2; the index runs from %3 to %4</source>
        <translation>%1 पर %2 संख्या की कोई शीट नहीं है; सूचक संख्याएँ %3 से %4 तक हैं</translation>
    </message>
    <message>
        <source>expected a block letter A to P after %1 in %2</source>
        <translation>%2 में %1 के बाद A से P तक का खंड-अक्षर चाहिए था</translation>
    </message>
    <message>
        <source>block letter must be A to P in %1</source>
        <translation>%1 में खंड-अक्षर A से P तक होना चाहिए</translation>
    </message>
    <message>
        <source>block number must be 1 to 16 in %1</source>
        <translation>%1 में खंड संख्या 1 से 16 तक होनी चाहिए</translation>
    </message>
    <message>
        <source>quarter must be NW, NE, SW or SE in %1</source>
        <translation>%1 में चौथाई NW, NE, SW या SE होनी चाहिए</translation>
    </message>
    <message>
        <source>sheet %1 lies outside the area the index map covers</source>
        <translation>शीट %1 सूचक मानचित्र के क्षेत्र से बाहर है</translation>
    </message>
    <message>
        <source>%1 is not a number the numbering rules give</source>
        <translation>%1 संख्यांकन के नियमों के अनुसार कोई शीट संख्या नहीं है</translation>
    </message>
    <message>
        <source>band letter must be B to J (4° to 40° N) in %1</source>
        <translation>%1 में पट्टी-अक्षर B से J तक (4° से 40° उ.) होना चाहिए</translation>
    </message>
    <message>
        <source>expected a zone number after the band letter in %1</source>
        <translation>%1 में पट्टी-अक्षर के बाद ज़ोन संख्या चाहिए थी</translation>
    </message>
    <message>
        <source>zone must be 41 to 47 (64° to 100° E) in %1</source>
        <translation>%1 में ज़ोन 41 से 47 तक (64° से 100° पू.) होना चाहिए</translation>
    </message>
    <message>
        <source>square letter must be A to X in %1</source>
        <translation>%1 में वर्ग-अक्षर A से X तक होना चाहिए</translation>
    </message>
    <message>
        <source>square %1 lies outside 64° to 100° E</source>
        <translation>वर्ग %1 64° से 100° पू. के बाहर है</translation>
    </message>
    <message>
        <source>%1 is not a number the Open Series gives</source>
        <translation>%1 ऐसी संख्या नहीं है जो ओपन सीरीज़ देती है</translation>
    </message>
    <message>
        <source>expected a quarter NW, NE, SW or SE or a 1:10,000 square letter A to Y after the block number in %1</source>
        <translation>%1 में खंड संख्या के बाद चौथाई NW, NE, SW या SE, या 1:10,000 का वर्ग-अक्षर A से Y चाहिए था</translation>
    </message>
    <message>
        <source>Datum of LAT LON: everest (the old-series maps&apos;, the default) or wgs84 (GPS receivers&apos;, phones&apos; and the Open Series maps&apos;). Each series&apos; numbers come from the point in its own datum. With --bounds, also print the sheet&apos;s corners in this datum.</source>
        <translation>LAT LON का डेटम: everest (पुरानी शृंखला के मानचित्रों का, पूर्वनिर्धारित) या wgs84 (GPS रिसीवरों, फ़ोनों और ओपन सीरीज़ के मानचित्रों का)। हर शृंखला की संख्याएँ उसके अपने डेटम में बिंदु से निकलती हैं। --bounds के साथ, शीट के कोने भी इस डेटम में छापें।</translation>
    </message>
    <message>
        <source>Give the point as a WGS 84 UTM position instead of LAT LON: --utm ZONE EASTING NORTHING, e.g. --utm 43N 541213 2700832 (metres; a band letter such as 43R is read too).</source>
        <translation>LAT LON के बजाय बिंदु को WGS 84 की UTM स्थिति के रूप में दें: --utm ZONE EASTING NORTHING, जैसे --utm 43N 541213 2700832 (मीटर में; 43R जैसा पट्टी-अक्षर वाला ज़ोन भी पढ़ा जाता है)।</translation>
    </message>
    <message>
        <source>Give the point as a place&apos;s name instead of LAT LON (WGS 84, GeoNames); alone, print the place and its sheet numbers. Add the state where names repeat: --place &quot;Manali, Himachal Pradesh&quot;.</source>
        <translation>LAT LON के बजाय बिंदु को किसी स्थान के नाम से दें (WGS 84, GeoNames); अकेले दिए जाने पर, स्थान और उसकी शीट संख्याएँ छापें। जहाँ नाम दोहराए जाते हों, वहाँ राज्य भी जोड़ें: --place &quot;मनाली, हिमाचल प्रदेश&quot;।</translation>
    </message>
    <message>
        <source>The point, for --sheet and --walkthrough (or --utm ZONE EASTING NORTHING).</source>
        <translation>बिंदु, --sheet और --walkthrough के लिए (या --utm ZONE EASTING NORTHING)।</translation>
    </message>
    <message>
        <source>--datum must be everest or wgs84, not &quot;%1&quot;</source>
        <translation>--datum everest या wgs84 होना चाहिए, &quot;%1&quot; नहीं</translation>
    </message>
    <message>
        <source>--place gives the point alone, in WGS 84: no LAT LON, --utm or --datum everest beside it</source>
        <translation>--place अकेला ही बिंदु देता है, WGS 84 में: उसके साथ LAT LON, --utm या --datum everest न दें</translation>
    </message>
    <message>
        <source>--utm positions are WGS 84, not Everest</source>
        <translation>--utm की स्थितियाँ WGS 84 में होती हैं, एवरेस्ट में नहीं</translation>
    </message>
    <message>
        <source>--utm needs ZONE EASTING NORTHING, e.g. --utm 43N 541213 2700832</source>
        <translation>--utm को ZONE EASTING NORTHING चाहिए, जैसे --utm 43N 541213 2700832</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; as a UTM zone: 1 to 60, with N or a band letter</source>
        <translation>&quot;%1&quot; को UTM ज़ोन के रूप में नहीं पढ़ा जा सकता: 1 से 60 तक, N या पट्टी-अक्षर के साथ</translation>
    </message>
    <message>
        <source>or %1 (near an edge)</source>
        <translation>या %1 (सीमा के पास)</translation>
    </message>
    <message>
        <source>no %1 corners: %2</source>
        <translation>%1 में कोने नहीं दिए जा सकते: %2</translation>
    </message>
    <message>
        <source>Everest</source>
        <translation>एवरेस्ट</translation>
    </message>
    <message>
        <source>WGS 84</source>
        <translation>WGS 84</translation>
    </message>
    <message>
        <source>no datum transformation holds here: the shift between Everest and WGS 84 (EPSG:1156) is known for mainland India and Nepal only</source>
        <translation>यहाँ कोई डेटम रूपांतरण लागू नहीं होता: एवरेस्ट और WGS 84 के बीच का अंतर (EPSG:1156) केवल मुख्य भूमि भारत और नेपाल के लिए ज्ञात है</translation>
    </message>
    <message>
        <source>no datum transformation holds here: the shift between Everest and WGS 84 (EPSG:1156) leaves out the Andaman and Nicobar and the Lakshadweep islands</source>
        <translation>यहाँ कोई डेटम रूपांतरण लागू नहीं होता: एवरेस्ट और WGS 84 के बीच के अंतर (EPSG:1156) में अंडमान और निकोबार तथा लक्षद्वीप द्वीप शामिल नहीं हैं</translation>
    </message>
    <message>
        <source>no transformation between these datums is known here, only a zero shift, which would be wrong</source>
        <translation>यहाँ इन डेटमों के बीच कोई रूपांतरण ज्ञात नहीं है, केवल शून्य अंतर, जो गलत होगा</translation>
    </message>
    <message>
        <source>the datum transformation could not be loaded (PROJ and its database, proj.db, are needed)</source>
        <translation>डेटम रूपांतरण लोड नहीं हो सका (PROJ और उसका डेटाबेस, proj.db, चाहिए)</translation>
    </message>
    <message>
        <source>not a UTM position: the zone is 1 to 60, the easting and northing are metres within the zone</source>
        <translation>यह UTM स्थिति नहीं है: ज़ोन 1 से 60 तक होता है, ईस्टिंग और नॉर्थिंग ज़ोन के भीतर मीटर में होते हैं</translation>
    </message>
    <message>
        <source>Open Series</source>
        <translation>ओपन सीरीज़</translation>
    </message>
    <message>
        <source>old-series</source>
        <translation>पुरानी शृंखला</translation>
    </message>
    <message>
        <source>The %1 numbers are not given, because %2.</source>
        <translation>%1 की संख्याएँ नहीं दी गईं, क्योंकि %2।</translation>
    </message>
    <message>
        <source>%1 or %2 at %3</source>
        <translation>%3 पर %1 या %2</translation>
    </message>
    <message>
        <source>The datum moves this point to another sheet: its Everest coordinate, read straight off the Open Series grid, gives %1 at %2, but in WGS 84, which the Open Series maps use, it lies in %3.</source>
        <translation>डेटम इस बिंदु को दूसरी शीट में ले जाता है: इसका एवरेस्ट निर्देशांक सीधे ओपन सीरीज़ के ग्रिड पर पढ़ने से %2 पर %1 देता है, पर WGS 84 में, जिसे ओपन सीरीज़ के मानचित्र अपनाते हैं, यह %3 में है।</translation>
    </message>
    <message>
        <source>The datum moves this point to another sheet: its WGS 84 coordinate, read straight off the old-series grid, gives %1 at %2, but on the Everest datum the old-series maps are drawn on, it lies in %3.</source>
        <translation>डेटम इस बिंदु को दूसरी शीट में ले जाता है: इसका WGS 84 निर्देशांक सीधे पुरानी शृंखला के ग्रिड पर पढ़ने से %2 पर %1 देता है, पर एवरेस्ट डेटम पर, जिस पर पुरानी शृंखला के मानचित्र बने हैं, यह %3 में है।</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the input</source>
        <translation>उद्धरण-चिह्नों वाला खाना प्रविष्टि के अंत से पहले बंद नहीं हुआ</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>खाने के समापन उद्धरण-चिह्न के बाद पाठ है</translation>
    </message>
    <message>
        <source>the row is too long; the rest of it was left out</source>
        <translation>पंक्ति बहुत लंबी है; उसका शेष भाग छोड़ दिया गया</translation>
    </message>
    <message>
        <source>datum must be everest or wgs84, not %1</source>
        <translation>डेटम everest या wgs84 होना चाहिए, %1 नहीं</translation>
    </message>
    <message>
        <source>a place is given in WGS 84, not Everest</source>
        <translation>स्थान WGS 84 में दिया जाता है, एवरेस्ट में नहीं</translation>
    </message>
    <message>
        <source>no lat and lon, nor a place</source>
        <translation>न lat और lon हैं, न कोई स्थान</translation>
    </message>
    <message>
        <source>several places are named %1; add the state, e.g. %2</source>
        <translation>%1 नाम के कई स्थान हैं; राज्य भी जोड़ें, जैसे %2</translation>
    </message>
    <message>
        <source>the input is empty; it needs a header line such as lat,lon or name,place</source>
        <translation>प्रविष्टि खाली है; उसमें lat,lon या name,place (नाम, स्थान) जैसी शीर्ष पंक्ति चाहिए</translation>
    </message>
    <message>
        <source>the input could not be read</source>
        <translation>प्रविष्टि पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>the header names neither lat and lon nor place columns: %1</source>
        <translation>शीर्ष पंक्ति में न lat और lon स्तंभ हैं, न place (स्थान) स्तंभ: %1</translation>
    </message>
    <message>
        <source>the input could not be read to its end</source>
        <translation>प्रविष्टि अंत तक पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; नहीं पढ़ा जा सकता: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; नहीं लिखा जा सकता: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>मानक आउटपुट</translation>
    </message>
    <message>
        <source>Write sheet outlines in WGS 84 for a GIS, FORMAT geojson or kml: the sheet NUMBER, with --neighbours its eight neighbours too, or with --box SOUTH WEST NORTH EAST --scale 1:50000 --series old|open every sheet of that scale in the box (decimal degrees, in the series&apos; own datum).</source>
        <translation>GIS के लिए शीटों की रूपरेखाएँ WGS 84 में लिखें, FORMAT geojson या kml: शीट NUMBER की, --neighbours के साथ उसकी आठ पड़ोसी शीटों की भी, या --box SOUTH WEST NORTH EAST --scale 1:50000 --series old|open के साथ बॉक्स में उस मापनी की हर शीट की (दशमलव अंशों में, शृंखला के अपने डेटम में)।</translation>
    </message>
    <message>
        <source>With --export NUMBER: the sheet and its eight neighbours.</source>
        <translation>--export NUMBER के साथ: शीट और उसकी आठ पड़ोसी शीटें।</translation>
    </message>
    <message>
        <source>With --export: every sheet that shares ground with the box SOUTH WEST NORTH EAST (at most 100,000).</source>
        <translation>--export के साथ: हर वह शीट जिसका कुछ भूभाग बॉक्स SOUTH WEST NORTH EAST में पड़ता है (अधिकतम 100,000)।</translation>
    </message>
    <message>
        <source>Add the sheet numbers of both series to every row of a CSV FILE (- for standard input) whose header names lat,lon (or place), and optionally name and datum (everest or wgs84 a row).</source>
        <translation>CSV फ़ाइल FILE (मानक इनपुट के लिए -) की हर पंक्ति में दोनों शृंखलाओं की शीट संख्याएँ जोड़ें; उसकी शीर्ष पंक्ति में lat,lon (या स्थान के लिए place) स्तंभ हों, और चाहें तो name और datum (हर पंक्ति का डेटम, everest या wgs84) भी।</translation>
    </message>
    <message>
        <source>File for --export or --batch, written whole or not at all (default: standard output).</source>
        <translation>--export या --batch की फ़ाइल, जो पूरी लिखी जाती है या बिल्कुल नहीं (पूर्वनिर्धारित: मानक आउटपुट)।</translation>
    </message>
    <message>
        <source>--batch takes one FILE and nothing after it</source>
        <translation>--batch एक FILE लेता है, उसके बाद कुछ नहीं</translation>
    </message>
    <message>
        <source>--export must be geojson or kml, not &quot;%1&quot;</source>
        <translation>--export geojson या kml होना चाहिए, &quot;%1&quot; नहीं</translation>
    </message>
    <message>
        <source>--export takes a sheet NUMBER or --box, not both</source>
        <translation>--export शीट NUMBER या --box लेता है, दोनों नहीं</translation>
    </message>
    <message>
        <source>--export needs a sheet NUMBER, or --box SOUTH WEST NORTH EAST with --scale</source>
        <translation>--export को शीट NUMBER चाहिए, या --scale के साथ --box SOUTH WEST NORTH EAST</translation>
    </message>
    <message>
        <source>--neighbours goes with a sheet NUMBER, not with --box</source>
        <translation>--neighbours शीट NUMBER के साथ दिया जाता है, --box के साथ नहीं</translation>
    </message>
    <message>
        <source>--scale goes with --box (or --walkthrough)</source>
        <translation>--scale केवल --box (या --walkthrough) के साथ दिया जाता है</translation>
    </message>
    <message>
        <source>--box needs four numbers, SOUTH WEST NORTH EAST in decimal degrees, e.g. --box 24 73 25 74.5</source>
        <translation>--box को चार संख्याएँ चाहिए, दशमलव अंशों में SOUTH WEST NORTH EAST, जैसे --box 24 73 25 74.5</translation>
    </message>
    <message>
        <source>--box is SOUTH WEST NORTH EAST: the south edge must not lie north of the north edge, nor the west east of the east</source>
        <translation>--box का क्रम SOUTH WEST NORTH EAST है: दक्षिणी सीमा उत्तरी सीमा के उत्तर में न हो, न पश्चिमी सीमा पूर्वी सीमा के पूर्व में</translation>
    </message>
    <message>
        <source>--scale %1 is no scale of that series; it has %2</source>
        <translation>--scale %1 उस शृंखला की कोई मापनी नहीं है; उसकी मापनियाँ %2 हैं</translation>
    </message>
    <message>
        <source>--box needs --scale, one of %1</source>
        <translation>--box के साथ --scale चाहिए, %1 में से एक</translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <translation>%1 छोड़ दी गई: %2</translation>
    </message>
    <message>
        <source>%1 cannot be placed in WGS 84: %2</source>
        <translation>%1 को WGS 84 में नहीं रखा जा सकता: %2</translation>
    </message>
    <message>
        <source>no sheet asked for can be placed in WGS 84: %1</source>
        <translation>माँगी गई कोई भी शीट WGS 84 में नहीं रखी जा सकती: %1</translation>
    </message>
    <message>
        <source>no sheet of that series lies in the box</source>
        <translation>उस शृंखला की कोई शीट बॉक्स में नहीं है</translation>
    </message>
    <message>
        <source>several places are named %1; add the state, e.g. --place &quot;%2&quot;</source>
        <translation>%1 नाम के कई स्थान हैं; राज्य भी जोड़ें, जैसे --place &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the UTM band letter %1 does not hold this northing, which lies in band %2; give the zone with N (the northern hemisphere) or with the band&apos;s own letter</source>
        <translation>UTM पट्टी-अक्षर %1 इस नॉर्दिंग से मेल नहीं खाता, जो पट्टी %2 में है; ज़ोन के साथ N (उत्तरी गोलार्ध) या उसी पट्टी का अपना अक्षर लिखें</translation>
    </message>
    <message>
        <source>only the last part may have a fraction, not %1</source>
        <translation>भिन्न केवल अंतिम भाग में हो सकती है, %1 में नहीं</translation>
    </message>
    <message>
        <source>no sheet</source>
        <translation>कोई शीट नहीं</translation>
    </message>
    <message>
        <source>the point</source>
        <translation>बिंदु</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 या %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 और %2</translation>
    </message>
    <message>
        <source>give only one of %1</source>
        <translation>%1 में से केवल एक दें</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 केवल %2 के साथ दिया जाता है</translation>
    </message>
    <message>
        <source>With --sheet, --place, --bounds or --convert: print one JSON object instead of lines; its property names are the same in every language.</source>
        <translation>--sheet, --place, --bounds या --convert के साथ: पंक्तियों के स्थान पर एक JSON ऑब्जेक्ट छापें; उसके गुणों के नाम हर भाषा में एक जैसे रहते हैं।</translation>
    </message>
    <message>
        <source>--series must be %1, not &quot;%2&quot;</source>
        <translation>--series %1 होनी चाहिए, &quot;%2&quot; नहीं</translation>
    </message>
    <message>
        <source>the box</source>
        <translation>बॉक्स</translation>
    </message>
    <message>
        <source>the place %1</source>
        <translation>स्थान %1</translation>
    </message>
    <message>
        <source>the point %1</source>
        <translation>बिंदु %1</translation>
    </message>
    <message>
        <source>%1° to %2° N, %3° to %4° E</source>
        <translation>%1° से %2° उ., %3° से %4° पू.</translation>
    </message>
    <message>
        <source>%1 lies outside the index map (%2)</source>
        <translation>%1 सूचक मानचित्र के बाहर है (%2)</translation>
    </message>
    <message>
        <source>Near a sheet edge: %1. The shift between Everest and WGS 84 is known only to about %2 m, so the sheet on either side may hold the point.</source>
        <translation>शीट की सीमा के पास: %1। एवरेस्ट और WGS 84 के बीच का अंतर केवल लगभग %2 मीटर की सटीकता से ज्ञात है, इसलिए बिंदु सीमा के किसी भी ओर की शीट में हो सकता है।</translation>
    </message>
    <message>
        <source>this build of quadrivo has no window; see quadrivo --help for its commands</source>
        <translation>quadrivo के इस बिल्ड में विंडो नहीं है; इसके आदेशों के लिए quadrivo --help देखें</translation>
    </message>
    <message>
        <source>%1 is also a name of %2</source>
        <translation>%1 %2 का भी नाम है</translation>
    </message>
    <message>
        <source>no one place is named %1; did you mean: %2?</source>
        <translation>%1 नाम का कोई एक स्थान नहीं है; क्या आपका आशय था: %2?</translation>
    </message>
    <message>
        <source>With --cover: read only this layer of the file (again for more); by default every layer, but a GPX file&apos;s track_points and route_points.</source>
        <translation>--cover के साथ: फ़ाइल की केवल यह परत पढ़ें (और परतों के लिए फिर से दें); पूर्वनिर्धारित रूप से हर परत, पर GPX फ़ाइल की track_points और route_points नहीं।</translation>
    </message>
    <message>
        <source>--cover takes one FILE and nothing after it</source>
        <translation>--cover एक FILE लेता है और उसके बाद कुछ नहीं</translation>
    </message>
    <message>
        <source>--cover needs --scale, one of %1</source>
        <translation>--cover को --scale चाहिए, इनमें से एक मापनी: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>टिप्पणी: %1</translation>
    </message>
    <message>
        <source>cannot read GIS files: the GDAL library could not be loaded</source>
        <translation>GIS फ़ाइलें नहीं पढ़ी जा सकतीं: GDAL लाइब्रेरी लोड नहीं हो सकी</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file</source>
        <translation>&quot;%1&quot; कोई फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: it is not a GPX, KML, GeoJSON, Shapefile, GeoPackage, FlatGeobuf or MapInfo file, or it is damaged</source>
        <translation>&quot;%1&quot; नहीं पढ़ी जा सकती: यह GPX, KML, GeoJSON, Shapefile, GeoPackage, FlatGeobuf या MapInfo फ़ाइल नहीं है, या बिगड़ी हुई है</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no layer &quot;%2&quot;; its layers are %3</source>
        <translation>&quot;%1&quot; में &quot;%2&quot; नाम की कोई परत नहीं है; इसकी परतें हैं %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no features</source>
        <translation>&quot;%1&quot; में कोई फ़ीचर नहीं है</translation>
    </message>
    <message>
        <source>the features of &quot;%1&quot; have no points, lines or areas</source>
        <translation>&quot;%1&quot; के फ़ीचरों में कोई बिंदु, रेखा या क्षेत्र नहीं है</translation>
    </message>
    <message>
        <source>the coordinates of &quot;%1&quot; (%2) cannot be converted to WGS 84</source>
        <translation>&quot;%1&quot; के निर्देशांक (%2) WGS 84 में नहीं बदले जा सकते</translation>
    </message>
    <message>
        <source>are its longitude and latitude the wrong way round? GeoJSON and KML give the longitude first</source>
        <translation>क्या इसके देशांतर और अक्षांश उलटे क्रम में हैं? GeoJSON और KML में पहले देशांतर आता है</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the file read: --output and --pdf need other names</source>
        <translation>&quot;%1&quot; वही फ़ाइल है जो पढ़ी जा रही है: --output और --pdf को दूसरे नाम चाहिए</translation>
    </message>
    <message>
        <source>--output and --pdf name the same file &quot;%1&quot;</source>
        <translation>--output और --pdf एक ही फ़ाइल &quot;%1&quot; का नाम देते हैं</translation>
    </message>
    <message>
        <source>cannot open &quot;%1&quot;: its name is not UTF-8 text, which is how quadrivo reads file names; rename the file</source>
        <translation>&quot;%1&quot; नहीं खुल सकती: इसका नाम UTF-8 पाठ में नहीं है, जिसमें quadrivo फ़ाइलों के नाम पढ़ता है; फ़ाइल का नाम बदलें</translation>
    </message>
    <message>
        <source>the coordinates of &quot;%1&quot; are not degrees (such as %2), and it names no coordinate system they are in: a Shapefile&apos;s is in its .prj file, which must lie beside it</source>
        <translation>&quot;%1&quot; के निर्देशांक अंशों में नहीं हैं (जैसे %2), और यह नहीं बताती कि वे किस निर्देशांक प्रणाली में हैं: Shapefile की प्रणाली उसकी .prj फ़ाइल में होती है, जो उसके साथ उसी फ़ोल्डर में होनी चाहिए</translation>
    </message>
    <message>
        <source>the point %1 of &quot;%2&quot;</source>
        <translation>&quot;%2&quot; का बिंदु %1</translation>
    </message>
    <message>
        <source>the point %1 of &quot;%2&quot; lies where the Open Series has no %3 sheet</source>
        <translation>&quot;%2&quot; का बिंदु %1 वहाँ है जहाँ ओपन सीरीज़ की कोई %3 शीट नहीं है</translation>
    </message>
    <message>
        <source>the point %1 of &quot;%2&quot; lies where the old series has no %3 sheet</source>
        <translation>&quot;%2&quot; का बिंदु %1 वहाँ है जहाँ पुरानी शृंखला की कोई %3 शीट नहीं है</translation>
    </message>
    <message>
        <source>an area of &quot;%1&quot; meets more than %2 sheets at %3: choose a smaller scale</source>
        <translation>&quot;%1&quot; का एक क्षेत्र %3 पर %2 से अधिक शीटों को छूता है: छोटी मापनी चुनें</translation>
    </message>
    <message>
        <source>the row &quot;-&quot; holds what lies beyond mainland India and Nepal, whose old-series sheets cannot be told: %1</source>
        <translation>पंक्ति &quot;-&quot; में वह है जो मुख्य भूमि भारत और नेपाल से बाहर है, जिसकी पुरानी शृंखला की शीटें नहीं बताई जा सकतीं: %1</translation>
    </message>
    <message numerus="yes">
        <source>the row has %n fields, the header %1</source>
        <translation>
            <numerusform>पंक्ति में %n खाना है, शीर्ष पंक्ति में %1</numerusform>
            <numerusform>पंक्ति में %n खाने हैं, शीर्ष पंक्ति में %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rows have no sheet numbers or not all of them; their error column says why</source>
        <translation>
            <numerusform>%1 में से %n पंक्ति में शीट संख्याएँ नहीं हैं या सब नहीं हैं; उसका error स्तंभ कारण बताता है</numerusform>
            <numerusform>%1 में से %n पंक्तियों में शीट संख्याएँ नहीं हैं या सब नहीं हैं; उनका error स्तंभ कारण बताता है</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the box meets %n sheets at %1; at most %2 are written at once: make the box smaller or the scale smaller</source>
        <translation>
            <numerusform>बॉक्स %1 पर %n शीट को छूता है; एक बार में अधिकतम %2 लिखी जाती हैं: बॉक्स छोटा करें या छोटी मापनी चुनें</numerusform>
            <numerusform>बॉक्स %1 पर %n शीटों को छूता है; एक बार में अधिकतम %2 लिखी जाती हैं: बॉक्स छोटा करें या छोटी मापनी चुनें</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected two values, LAT and LON, but got %n</source>
        <translation>
            <numerusform>दो मान, LAT और LON, चाहिए थे, पर %n मिला</numerusform>
            <numerusform>दो मान, LAT और LON, चाहिए थे, पर %n मिले</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 S</source>
        <comment>a latitude south</comment>
        <translation>%1 द.</translation>
    </message>
    <message>
        <source>%1 N</source>
        <comment>a latitude north</comment>
        <translation>%1 उ.</translation>
    </message>
    <message>
        <source>%1 W</source>
        <comment>a longitude west</comment>
        <translation>%1 प.</translation>
    </message>
    <message>
        <source>%1 E</source>
        <comment>a longitude east</comment>
        <translation>%1 पू.</translation>
    </message>
    <message>
        <source>there is no display to open the window on (DISPLAY is not set, or cannot be reached). Without a window, quadrivo --sheet LAT LON prints the sheet numbers of a point, quadrivo --walkthrough LAT LON --out DIR or --pdf FILE draws the steps, and quadrivo --batch FILE numbers a CSV file; see quadrivo --help.</source>
        <translation>विंडो खोलने के लिए कोई डिस्प्ले नहीं है (DISPLAY दिया नहीं गया, या उस तक पहुँचा नहीं जा सकता)। बिना विंडो के: quadrivo --sheet LAT LON किसी बिंदु की शीट संख्याएँ छापता है, quadrivo --walkthrough LAT LON --out DIR या --pdf FILE चरण बनाता है, और quadrivo --batch FILE किसी CSV फ़ाइल की पंक्तियों में शीट संख्याएँ जोड़ता है; quadrivo --help देखें।</translation>
    </message>
    <message>
        <source>Print every sheet at --scale (with --series old or open) that the features of a GIS FILE touch (GPX, KML, GeoJSON, Shapefile, GeoPackage; any coordinate system), a line each: NUMBER, the km of line on it (else the percentage of the areas, else the points), and how many features touch it, separated by tabs. With --export FORMAT, write those sheets&apos; outlines instead; with --pdf FILE, also a page for the classroom: the index map with the route and the list.</source>
        <translation>GIS FILE (GPX, KML, GeoJSON, Shapefile, GeoPackage; कोई भी निर्देशांक पद्धति) के फ़ीचर --scale की मापनी (--series old या open के साथ) की जिन शीटों को छूते हैं, वे सब छापें, हर शीट एक पंक्ति में, टैब से अलग: NUMBER, उस पर रेखा के किमी (नहीं तो क्षेत्रों का प्रतिशत, नहीं तो बिंदु), और कितने फ़ीचर उसे छूते हैं। --export FORMAT के साथ उन शीटों की रूपरेखाएँ लिखें; --pdf FILE के साथ कक्षा के लिए एक पृष्ठ भी: मार्ग के साथ सूचक मानचित्र और सूची।</translation>
    </message>
    <message>
        <source>One-page A4 handout of --walkthrough.</source>
        <translation>--walkthrough का एक पृष्ठ का A4 पत्रक।</translation>
    </message>
    <message>
        <source>--pdf needs a name, not an empty one</source>
        <translation>--pdf को एक नाम चाहिए, खाली नहीं</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>PDF नहीं बन सका</translation>
    </message>
    <message>
        <source>no place is named %1; write the name in Roman or in Devanagari</source>
        <translation>%1 नाम का कोई स्थान नहीं है; नाम रोमन या देवनागरी में लिखें</translation>
    </message>
    <message>
        <source>; </source>
        <comment>before the last of the places a name also names</comment>
        <translation> और </translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>the disk is full</source>
        <translation>डिस्क भर गई है</translation>
    </message>
    <message>
        <source>the input could not be read</source>
        <translation>इनपुट पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>आउटपुट लिखा नहीं जा सका</translation>
    </message>
    <message>
        <source>that is a folder, not a file</source>
        <translation>यह फ़ोल्डर है, फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ऐसी कोई फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>आपको इसे पढ़ने की अनुमति नहीं है</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>फ़ोल्डर %1 नहीं है</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 कोई फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>you have no permission to change it</source>
        <translation>आपको इसे बदलने की अनुमति नहीं है</translation>
    </message>
    <message>
        <source>you have no permission to write in its folder</source>
        <translation>आपको इसके फ़ोल्डर में लिखने की अनुमति नहीं है</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>फ़ाइल लिखी नहीं जा सकी</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1 N, %2 E</source>
        <translation>%1 उ., %2 पू.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sheet number %1 (%2)</source>
        <translation>शीट संख्या %1 (%2)</translation>
    </message>
    <message>
        <source>Sheet numbers of the point</source>
        <translation>बिंदु की शीट संख्याएँ</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>मापनी</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>शीट</translation>
    </message>
    <message>
        <source>Open Series</source>
        <translation>ओपन सीरीज़</translation>
    </message>
    <message>
        <source>Map sheet numbers of %1</source>
        <translation>%1 की मानचित्र शीट संख्याएँ</translation>
    </message>
    <message>
        <source>Quadrivo %1</source>
        <translation>Quadrivo %1</translation>
    </message>
    <message>
        <source>Finding the map sheet numbers of a point</source>
        <translation>किसी बिंदु की मानचित्र शीट संख्याएँ ज्ञात करना</translation>
    </message>
    <message>
        <source>Point: %1</source>
        <translation>बिंदु: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; on %2: %3</source>
        <translation>%1; %2 पर: %3</translation>
    </message>
    <message>
        <source>Map outline derived from %1, %2</source>
        <translation>रेखा मानचित्र %1 पर आधारित, %2</translation>
    </message>
    <message>
        <source>Made with Quadrivo %1</source>
        <translation>Quadrivo %1 से बनाया गया</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets</source>
        <translation>
            <numerusform>%n शीट</numerusform>
            <numerusform>%n शीटें</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more sheets are not listed here: quadrivo --cover lists them all.</source>
        <translation>
            <numerusform>%n और शीट यहाँ सूची में नहीं है: quadrivo --cover सब की सूची देता है।</numerusform>
            <numerusform>%n और शीटें यहाँ सूची में नहीं हैं: quadrivo --cover सब की सूची देता है।</numerusform>
        </translation>
    </message>
    <message>
        <source>km</source>
        <translation>किमी</translation>
    </message>
    <message>
        <source>Area %</source>
        <translation>क्षेत्र %</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>बिंदु</translation>
    </message>
    <message>
        <source>The sheets a route needs: %1</source>
        <translation>मार्ग के लिए ज़रूरी शीटें: %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Old series</source>
        <translation>पुरानी शृंखला</translation>
    </message>
    <message>
        <source>one sheet</source>
        <translation>एक शीट</translation>
    </message>
    <message>
        <source>%1; %2 km of route</source>
        <translation>%1; %2 किमी मार्ग</translation>
    </message>
    <message>
        <source>On the index map: the route and its 1:1M sheets</source>
        <translation>सूचक मानचित्र पर: मार्ग और उसकी 1:1M शीटें</translation>
    </message>
    <message>
        <source>The sheets and the route</source>
        <translation>शीटें और मार्ग</translation>
    </message>
    <message>
        <source>Sheets, in the order the route reaches them</source>
        <translation>शीटें, उसी क्रम में जिसमें मार्ग उन तक पहुँचता है</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>फ़ीचर</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence&apos;s end</comment>
        <translation>%1।</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>स्थान: %1</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <source>cannot make the folder %1: %2 is not a folder</source>
        <translation>फ़ोल्डर %1 नहीं बन सकता: %2 फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>फ़ोल्डर %1 नहीं बन सकता</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 नहीं लिखा जा सकता: %2</translation>
    </message>
    <message>
        <source>the walkthrough refuses the point %1 (&quot;Invalid Input&quot;); its fields take latitudes %2° to %3° N and longitudes %4° to %5° E</source>
        <translation>प्रदर्शन बिंदु %1 को स्वीकार नहीं करता (&quot;अमान्य प्रविष्टि&quot;); उसके खाने %2° से %3° उ. तक के अक्षांश और %4° से %5° पू. तक के देशांतर लेते हैं</translation>
    </message>
    <message>
        <source>cannot make the handout %1</source>
        <translation>पत्रक %1 नहीं बन सका</translation>
    </message>
    <message>
        <source>%1 N, %2 E</source>
        <translation>%1 उ., %2 पू.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ड्राइव</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>उपनाम</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>शॉर्टकट</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>उपयोग: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[विकल्प]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>विकल्प:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>तर्क:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>अज्ञात विकल्प &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>अज्ञात विकल्प: %1।</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; के बाद मान नहीं है।</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; के बाद अनपेक्षित मान।</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>यहाँ देखें:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>फ़ाइल का नाम (&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>फ़ाइल का प्रकार:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>खोलें (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>चुनें (&amp;C)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>इस नाम से सहेजें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>पीछे जाएँ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>आगे जाएँ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ऊपर का फ़ोल्डर</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ऊपर के फ़ोल्डर में जाएँ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>नया फ़ोल्डर (&amp;N)</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>सूची दृश्य</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>विस्तृत दृश्य</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>सूची दृश्य में बदलें</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>विस्तृत दृश्य में बदलें</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>साइडबार</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>जगहों और बुकमार्क की सूची</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>हाल की जगहें</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>फ़ोल्डर:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>छिपी फ़ाइलें दिखाएँ (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>नाम बदलें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>मिटाएँ (&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>क्या आप सचमुच ‘%1’ मिटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>‘%1’ पर लिखने की रोक है।
क्या आप फिर भी इसे मिटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>फ़ोल्डर मिटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 पहले से है।
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
फ़ाइल नहीं मिली।
कृपया देखें कि फ़ाइल का नाम सही दिया है।</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
फ़ोल्डर नहीं मिला।
कृपया देखें कि फ़ोल्डर का नाम सही दिया है।</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>फ़ोल्डर खोजें</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>बदलने की तिथि</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>कंप्यूटर</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>मेरा कंप्यूटर</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सब चुनें</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>विवरण दिखाएँ...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>विवरण छिपाएँ...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं (&amp;N)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>छोड़ दें</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>पहले जैसा करें</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>अनदेखा करें</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>सब सहेजें</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>सबके लिए हाँ (&amp;A)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>सबके लिए नहीं (&amp;O)</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>पूर्वनिर्धारित मान लौटाएँ</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सब चुनें</translation>
    </message>
</context>
<context>
    <name>StepPlan</name>
    <message>
        <source>Enter the Latitude and Longitude of Point of Interest and Press Start Button.</source>
        <translation>अपने बिंदु का अक्षांश और देशांतर लिखें और ‘आरंभ’ बटन दबाएँ।</translation>
    </message>
    <message>
        <source>The programme will guide and show you how to find out the number of Topographical Maps.</source>
        <translation>यह प्रोग्राम चरण-दर-चरण दिखाएगा कि किसी बिंदु की स्थलाकृतिक मानचित्र शीट संख्या कैसे ज्ञात करें।</translation>
    </message>
    <message>
        <source>Your point lies outside the area covered by this series of maps, so its sheets have no number (#).</source>
        <translation>आपका बिंदु मानचित्रों की इस शृंखला के क्षेत्र से बाहर है, इसलिए उसकी शीटों की कोई संख्या नहीं है (#)।</translation>
    </message>
    <message>
        <source>Your point now lies outside this sheet, so no block holds it. Press Clear to start again.</source>
        <translation>आपका बिंदु अब इस शीट से बाहर है, इसलिए वह किसी खंड में नहीं पड़ता। फिर से शुरू करने के लिए ‘साफ़ करें’ बटन दबाएँ।</translation>
    </message>
    <message>
        <source>The series was changed, so the walkthrough starts again from the Index Map. Press Start Button.</source>
        <translation>शृंखला बदल गई है, इसलिए प्रदर्शन सूचक मानचित्र से फिर शुरू होता है। ‘आरंभ’ बटन दबाएँ।</translation>
    </message>
    <message>
        <source>Find 1:1M Sheet Number</source>
        <translation>1:1M शीट संख्या ज्ञात करें</translation>
    </message>
    <message>
        <source>Locate your point using Latitude and Longitude value on Index Map of India and read the Index number</source>
        <translation>अक्षांश और देशांतर के मान से भारत के सूचक मानचित्र पर अपना बिंदु खोजें और सूचक संख्या पढ़ें।</translation>
    </message>
    <message>
        <source>Calculate 1:250,000 Sheet Number</source>
        <translation>1:250,000 शीट संख्या निकालें</translation>
    </message>
    <message>
        <source>Draw a rectangle representing 1:1M sheet and write corner Lat. Long.from Index map of India.</source>
        <translation>1:1M शीट को दर्शाने वाला एक आयत बनाएँ और भारत के सूचक मानचित्र से कोनों के अक्षांश-देशांतर लिखें।</translation>
    </message>
    <message>
        <source>Divide the rectangle of 1:1M sheet into 16 parts by drawing 4 vertical and 4 horozontal lines at equall interval and write the lat. long. value for divisions.</source>
        <translation>1:1M शीट के आयत में बराबर अंतराल पर 4 खड़ी और 4 आड़ी रेखाएँ खींचकर उसे 16 भागों में बाँटें और विभाजनों के अक्षांश-देशांतर मान लिखें।</translation>
    </message>
    <message>
        <source>Write alphabets from A to P in all 16 bloacks starting from left top in downward direction.</source>
        <translation>ऊपर बाएँ से शुरू करके नीचे की ओर सभी 16 खंडों में A&#xa0;से&#xa0;P तक अक्षर लिखें।</translation>
    </message>
    <message>
        <source>Now locate input point i.e. lat. long. on the drawing and read the alphabet of the block. The sheet number for 1:250K scale will be index number and alphabet as given below</source>
        <translation>अब आरेख पर दिया गया बिंदु, यानी अक्षांश-देशांतर, खोजें और खंड का अक्षर पढ़ें। 1:250K मापनी की शीट संख्या सूचक संख्या के बाद खंड का अक्षर जोड़कर बनेगी, जैसा नीचे दिखाया है।</translation>
    </message>
    <message>
        <source>Calculate 1:50,000 Sheet Number</source>
        <translation>1:50,000 शीट संख्या निकालें</translation>
    </message>
    <message>
        <source>Draw a rectangle representing 1:250K sheet and write corner Lat. Long.</source>
        <translation>1:250K शीट को दर्शाने वाला एक आयत बनाएँ और कोनों के अक्षांश-देशांतर लिखें।</translation>
    </message>
    <message>
        <source>Divide the rectangle into 16 parts by drawing 4 vertical and 4 horozontal lines at equall interval and write the lat. long. value for divisions.</source>
        <translation>बराबर अंतराल पर 4 खड़ी और 4 आड़ी रेखाएँ खींचकर आयत को 16 भागों में बाँटें और विभाजनों के अक्षांश-देशांतर मान लिखें।</translation>
    </message>
    <message>
        <source>Write numbers from 1 to 16 in all 16 bloacks starting from left top in downward direction.</source>
        <translation>ऊपर बाएँ से शुरू करके नीचे की ओर सभी 16 खंडों में 1&#xa0;से&#xa0;16 तक संख्याएँ लिखें।</translation>
    </message>
    <message>
        <source>Now locate input point i.e. lat. long. on the drawing and read the number of the block. The sheet number for 1:50K scale will be 1:250K sheet number and block number (1..16) as shown below</source>
        <translation>अब आरेख पर दिया गया बिंदु, यानी अक्षांश-देशांतर, खोजें और खंड की संख्या पढ़ें। 1:50K मापनी की शीट संख्या 1:250K शीट संख्या के बाद खंड की संख्या (1&#xa0;से&#xa0;16) जोड़कर बनेगी, जैसा नीचे दिखाया है।</translation>
    </message>
    <message>
        <source>Calculate 1:25,000 Sheet Number</source>
        <translation>1:25,000 शीट संख्या निकालें</translation>
    </message>
    <message>
        <source>Draw a rectangle representing 1:50K sheet and write corner Lat.Long.</source>
        <translation>1:50K शीट को दर्शाने वाला एक आयत बनाएँ और कोनों के अक्षांश-देशांतर लिखें।</translation>
    </message>
    <message>
        <source>Divide the rectangle into 4 parts by dividing it into 2 equall vertical and horozontal divisions</source>
        <translation>खड़ी और आड़ी, दोनों दिशाओं में 2 बराबर भाग करके आयत को 4 भागों में बाँटें।</translation>
    </message>
    <message>
        <source>Write the lat. long. for divisions</source>
        <translation>विभाजनों के अक्षांश-देशांतर लिखें।</translation>
    </message>
    <message>
        <source>Write NW, NE, SW and SE in the top left, top right, bottom left and bottom right blocks.</source>
        <translation>ऊपर बाएँ, ऊपर दाएँ, नीचे बाएँ और नीचे दाएँ खंडों में NW, NE, SW और SE लिखें।</translation>
    </message>
    <message>
        <source>Now locate input point i.e. lat. long. on the drawing and read the directional letters from the block. The sheet number for 1:25K scale will be 1:50K sheet number and directional alphabet in block as shown below</source>
        <translation>अब आरेख पर दिया गया बिंदु, यानी अक्षांश-देशांतर, खोजें और खंड के दिशा-अक्षर पढ़ें। 1:25K मापनी की शीट संख्या 1:50K शीट संख्या के बाद खंड के दिशा-अक्षर जोड़कर बनेगी, जैसा नीचे दिखाया है।</translation>
    </message>
    <message>
        <source>Find 1:1M Open Series Sheet</source>
        <translation>1:1M ओपन सीरीज़ शीट संख्या ज्ञात करें</translation>
    </message>
    <message>
        <source>Locate your point using Latitude and Longitude value on the Open Series index map. Read the letter of its 4 degree band of latitude (A from the equator) and the number of its 6 degree zone of longitude: together they are the sheet number.</source>
        <translation>अक्षांश और देशांतर के मान से ओपन सीरीज़ के सूचक मानचित्र पर अपना बिंदु खोजें। उसकी 4 अंश की अक्षांश पट्टी का अक्षर (विषुवत् वृत्त से आरंभ करके A, B, C…) और 6 अंश के देशांतर ज़ोन की संख्या पढ़ें: दोनों मिलकर शीट संख्या बनाते हैं।</translation>
    </message>
    <message>
        <source>1:250,000 Open Series Sheet</source>
        <translation>1:250,000 ओपन सीरीज़ शीट संख्या निकालें</translation>
    </message>
    <message>
        <source>Draw a rectangle representing the 1:1M sheet, 6 degrees of longitude by 4 of latitude, and write corner Lat. Long.</source>
        <translation>1:1M शीट को दर्शाने वाला एक आयत बनाएँ, देशांतर में 6 अंश और अक्षांश में 4 अंश का, और कोनों के अक्षांश-देशांतर लिखें।</translation>
    </message>
    <message>
        <source>Divide it into 24 parts of one degree by 5 vertical and 3 horizontal lines and write their lat. long.</source>
        <translation>5 खड़ी और 3 आड़ी रेखाओं से इसे एक-एक अंश के 24 भागों में बाँटें और उनके अक्षांश-देशांतर लिखें।</translation>
    </message>
    <message>
        <source>Write A to X across each row: A to F in the top row, S to X in the bottom row.</source>
        <translation>हर पंक्ति में बाएँ से दाएँ A&#xa0;से&#xa0;X लिखें: सबसे ऊपर की पंक्ति में A&#xa0;से&#xa0;F, सबसे नीचे की पंक्ति में S&#xa0;से&#xa0;X।</translation>
    </message>
    <message>
        <source>Now locate input point on the drawing and read the alphabet of its block: the 1:250K sheet number is the 1:1M sheet number and the alphabet, as shown below</source>
        <translation>अब आरेख पर दिया गया बिंदु खोजें और उसके खंड का अक्षर पढ़ें: 1:250K शीट संख्या 1:1M शीट संख्या के बाद वह अक्षर जोड़कर बनती है, जैसा नीचे दिखाया है।</translation>
    </message>
    <message>
        <source>1:50,000 Open Series Sheet</source>
        <translation>1:50,000 ओपन सीरीज़ शीट संख्या निकालें</translation>
    </message>
    <message>
        <source>Divide the rectangle into 16 parts of 15 minutes by drawing 3 vertical and 3 horizontal lines at equal interval and write the lat. long. value for divisions.</source>
        <translation>बराबर अंतराल पर 3 खड़ी और 3 आड़ी रेखाएँ खींचकर आयत को 15 मिनट के 16 भागों में बाँटें और विभाजनों के अक्षांश-देशांतर मान लिखें।</translation>
    </message>
    <message>
        <source>Write numbers from 1 to 16 in all 16 blocks starting from left top in downward direction.</source>
        <translation>ऊपर बाएँ से शुरू करके नीचे की ओर सभी 16 खंडों में 1&#xa0;से&#xa0;16 तक संख्याएँ लिखें।</translation>
    </message>
    <message>
        <source>Now locate input point i.e. lat. long. on the drawing and read the number of the block. The sheet number for 1:50K scale will be the 1:250K sheet number and block number (1..16) as shown below</source>
        <translation>अब आरेख पर दिया गया बिंदु, यानी अक्षांश-देशांतर, खोजें और खंड की संख्या पढ़ें। 1:50K मापनी की शीट संख्या 1:250K शीट संख्या के बाद खंड की संख्या (1&#xa0;से&#xa0;16) जोड़कर बनेगी, जैसा नीचे दिखाया है।</translation>
    </message>
    <message>
        <source>1:25,000 Open Series Sheet</source>
        <translation>1:25,000 ओपन सीरीज़ शीट संख्या निकालें</translation>
    </message>
    <message>
        <source>Draw a rectangle representing 1:50K sheet and write corner Lat. Long.</source>
        <translation>1:50K शीट को दर्शाने वाला एक आयत बनाएँ और कोनों के अक्षांश-देशांतर लिखें।</translation>
    </message>
    <message>
        <source>Divide the rectangle into 4 parts by dividing it into 2 equal vertical and horizontal divisions</source>
        <translation>खड़ी और आड़ी, दोनों दिशाओं में 2 बराबर भाग करके आयत को 4 भागों में बाँटें।</translation>
    </message>
    <message>
        <source>Now locate input point i.e. lat. long. on the drawing and read the directional letters from the block. The sheet number for 1:25K scale will be the 1:50K sheet number and the directional letters as shown below</source>
        <translation>अब आरेख पर दिया गया बिंदु, यानी अक्षांश-देशांतर, खोजें और खंड के दिशा-अक्षर पढ़ें। 1:25K मापनी की शीट संख्या 1:50K शीट संख्या के बाद दिशा-अक्षर जोड़कर बनेगी, जैसा नीचे दिखाया है।</translation>
    </message>
    <message>
        <source>1:10,000 Open Series Sheet</source>
        <translation>1:10,000 ओपन सीरीज़ शीट संख्या निकालें</translation>
    </message>
    <message>
        <source>Draw the 1:50K sheet again (the 1:10K sheets divide it, not the 1:25K one) and write corner Lat. Long.</source>
        <translation>1:50K शीट फिर से बनाएँ (1:10K शीटें इसी को बाँटती हैं, 1:25K शीट को नहीं) और कोनों के अक्षांश-देशांतर लिखें।</translation>
    </message>
    <message>
        <source>Divide it into 25 parts of 3 minutes by 4 vertical and 4 horizontal lines and write their lat. long.</source>
        <translation>4 खड़ी और 4 आड़ी रेखाओं से इसे 3-3 मिनट के 25 भागों में बाँटें और उनके अक्षांश-देशांतर लिखें।</translation>
    </message>
    <message>
        <source>Write A to Y across each row: A to E in the top row, U to Y in the bottom row.</source>
        <translation>हर पंक्ति में बाएँ से दाएँ A&#xa0;से&#xa0;Y लिखें: सबसे ऊपर की पंक्ति में A&#xa0;से&#xa0;E, सबसे नीचे की पंक्ति में U&#xa0;से&#xa0;Y।</translation>
    </message>
    <message>
        <source>Now locate input point on the drawing and read the alphabet of its block: the 1:10K sheet number is the 1:50K sheet number and the alphabet, as shown below</source>
        <translation>अब आरेख पर दिया गया बिंदु खोजें और उसके खंड का अक्षर पढ़ें: 1:10K शीट संख्या 1:50K शीट संख्या के बाद वह अक्षर जोड़कर बनती है, जैसा नीचे दिखाया है।</translation>
    </message>
    <message>
        <source>The point was changed, so the walkthrough starts again from the first step for the new point.</source>
        <translation>बिंदु बदल गया है, इसलिए नए बिंदु के लिए प्रदर्शन पहले चरण से फिर आरंभ होता है।</translation>
    </message>
    <message>
        <source>not known here (no datum shift)</source>
        <translation>यहाँ ज्ञात नहीं (डेटम अंतर नहीं)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>the name must end in .geojson (GeoJSON) or .kml (KML)</source>
        <translation>नाम के अंत में .geojson (GeoJSON) या .kml (KML) होना चाहिए</translation>
    </message>
    <message>
        <source>the sheet cannot be placed in WGS 84: %1</source>
        <translation>शीट को WGS 84 में नहीं रखा जा सकता: %1</translation>
    </message>
    <message>
        <source>no sheet can be placed in WGS 84: %1</source>
        <translation>कोई भी शीट WGS 84 में नहीं रखी जा सकती: %1</translation>
    </message>
</context>
<context>
    <name>quadrivo::PlaceSearchModel</name>
    <message>
        <source>Nepal</source>
        <translation>नेपाल</translation>
    </message>
    <message>
        <source>a country outside India</source>
        <translation>भारत से बाहर का देश</translation>
    </message>
    <message>
        <source>%1 lies in %2, which the Open Series does not cover: it has no Open Series sheets</source>
        <translation>%1 %2 में है, जो ओपन सीरीज़ में नहीं आता: इसकी कोई ओपन सीरीज़ शीट नहीं है</translation>
    </message>
    <message>
        <source>none in Nepal</source>
        <translation>नेपाल में कोई नहीं</translation>
    </message>
    <message>
        <source>none outside India</source>
        <translation>भारत से बाहर कोई नहीं</translation>
    </message>
    <message>
        <source>No place is called %1. Did you mean:</source>
        <translation>%1 नाम का कोई स्थान नहीं है। क्या आपका आशय था:</translation>
    </message>
    <message>
        <source>No place is called %1.</source>
        <translation>%1 नाम का कोई स्थान नहीं है।</translation>
    </message>
    <message>
        <source>Write the name in Roman or in Devanagari.</source>
        <translation>नाम रोमन या देवनागरी में लिखें।</translation>
    </message>
</context>
<context>
    <name>quadrivo::PracticeWindow</name>
    <message>
        <source>%1° %2&apos; %3&quot;</source>
        <comment>degrees, minutes and seconds</comment>
        <translation>%1° %2&apos; %3&quot;</translation>
    </message>
    <message>
        <source>first</source>
        <comment>column</comment>
        <translation>पहले</translation>
    </message>
    <message>
        <source>second</source>
        <comment>column</comment>
        <translation>दूसरे</translation>
    </message>
    <message>
        <source>third</source>
        <comment>column</comment>
        <translation>तीसरे</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>column</comment>
        <translation>चौथे</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>column</comment>
        <translation>पाँचवें</translation>
    </message>
    <message>
        <source>sixth</source>
        <comment>column</comment>
        <translation>छठे</translation>
    </message>
    <message>
        <source>top</source>
        <comment>row</comment>
        <translation>सबसे ऊपर की</translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>row</comment>
        <translation>सबसे नीचे की</translation>
    </message>
    <message>
        <source>second</source>
        <comment>row</comment>
        <translation>दूसरी</translation>
    </message>
    <message>
        <source>third</source>
        <comment>row</comment>
        <translation>तीसरी</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>row</comment>
        <translation>चौथी</translation>
    </message>
    <message>
        <source>the point is in the %1 column and %2 row of sheet %3</source>
        <translation>बिंदु शीट %3 के %1 स्तंभ और %2 पंक्ति में है</translation>
    </message>
    <message>
        <source>the point is in the north-east quarter of sheet %1</source>
        <translation>बिंदु शीट %1 की उत्तर-पूर्वी (NE) चौथाई में है</translation>
    </message>
    <message>
        <source>the point is in the north-west quarter of sheet %1</source>
        <translation>बिंदु शीट %1 की उत्तर-पश्चिमी (NW) चौथाई में है</translation>
    </message>
    <message>
        <source>the point is in the south-east quarter of sheet %1</source>
        <translation>बिंदु शीट %1 की दक्षिण-पूर्वी (SE) चौथाई में है</translation>
    </message>
    <message>
        <source>the point is in the south-west quarter of sheet %1</source>
        <translation>बिंदु शीट %1 की दक्षिण-पश्चिमी (SW) चौथाई में है</translation>
    </message>
    <message>
        <source>the %1 index number should be %2</source>
        <translation>%1 की सूचक संख्या %2 होनी चाहिए</translation>
    </message>
    <message>
        <source>the point lies between %1° and %2° N and %3° and %4° E</source>
        <translation>बिंदु %1°&#xa0;और&#xa0;%2°&#xa0;उ. तथा %3°&#xa0;और&#xa0;%4°&#xa0;पू. के बीच है</translation>
    </message>
    <message>
        <source>the %1 band letter and zone should be %2</source>
        <translation>%1 का पट्टी-अक्षर और ज़ोन %2 होने चाहिए</translation>
    </message>
    <message>
        <source>the %1 letter should be %2</source>
        <translation>%1 का अक्षर %2 होना चाहिए</translation>
    </message>
    <message>
        <source>the %1 number should be %2</source>
        <translation>%1 की संख्या %2 होनी चाहिए</translation>
    </message>
    <message>
        <source>the %1 quarter should be %2</source>
        <translation>%1 की चौथाई %2 होनी चाहिए</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what is wrong: where to look</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the answer should be the band letter and zone alone, like %1</source>
        <translation>उत्तर में केवल पट्टी-अक्षर और ज़ोन हों, जैसे %1</translation>
    </message>
    <message>
        <source>the answer should be the index number alone, like %1</source>
        <translation>उत्तर में केवल सूचक संख्या हो, जैसे %1</translation>
    </message>
    <message>
        <source>the answer should have two parts, like %1</source>
        <translation>उत्तर के दो भाग होने चाहिए, जैसे %1</translation>
    </message>
    <message>
        <source>the answer should have three parts, like %1</source>
        <translation>उत्तर के तीन भाग होने चाहिए, जैसे %1</translation>
    </message>
    <message>
        <source>the answer should have four parts, like %1</source>
        <translation>उत्तर के चार भाग होने चाहिए, जैसे %1</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>जाँचें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;New point</source>
        <translation>नया बिंदु (&amp;N)</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <translation>मुझे दिखाएँ (&amp;M)</translation>
    </message>
    <message>
        <source>Practice — Quadrivo</source>
        <translation>अभ्यास — Quadrivo</translation>
    </message>
    <message>
        <source>Old series (45H/7/NE)</source>
        <translation>पुरानी शृंखला (45H/7/NE)</translation>
    </message>
    <message>
        <source>Open Series (G43X12NE)</source>
        <translation>ओपन सीरीज़ (G43X12NE)</translation>
    </message>
    <message>
        <source>Run the walkthrough for this point in the main window</source>
        <translation>मुख्य विंडो में इस बिंदु का चरणबद्ध प्रदर्शन चलाएँ</translation>
    </message>
    <message>
        <source>Point:</source>
        <translation>बिंदु:</translation>
    </message>
    <message>
        <source>Se&amp;ries:</source>
        <translation>शृंखला (&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>मापनी (&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>आपका उत्तर (&amp;A):</translation>
    </message>
    <message>
        <source>Latitude %1 N, Longitude %2 E</source>
        <translation>अक्षांश %1&#xa0;उ., देशांतर %2&#xa0;पू.</translation>
    </message>
    <message>
        <source>there is no sheet series %1</source>
        <translation>शीटों की कोई शृंखला %1 नहीं है</translation>
    </message>
    <message>
        <source>the point lies outside the area the index map covers</source>
        <translation>बिंदु सूचक मानचित्र के क्षेत्र से बाहर है</translation>
    </message>
    <message>
        <source>the number should be written %1</source>
        <translation>संख्या %1 लिखी जानी चाहिए</translation>
    </message>
    <message>
        <source>Type the sheet number first.</source>
        <translation>पहले शीट संख्या लिखें।</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>सही!</translation>
    </message>
    <message>
        <source>Not quite: the correct number is %1 — %2.</source>
        <translation>उत्तर सही नहीं है। सही संख्या %1 है — %2।</translation>
    </message>
    <message>
        <source>A step is running in the main window: press Show me again when it has finished.</source>
        <translation>मुख्य विंडो में एक चरण चल रहा है: उसके पूरा होने पर ‘मुझे दिखाएँ’ बटन फिर से दबाएँ।</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>अंक: %2 में से %1</translation>
    </message>
    <message>
        <source>like %1</source>
        <translation>जैसे %1</translation>
    </message>
    <message>
        <source>Ask about &amp;places</source>
        <translation>स्थानों के बारे में पूछें (&amp;P)</translation>
    </message>
    <message>
        <source>Ask for the sheets of towns and villages, found by their GPS coordinate, rather than of random points</source>
        <translation>कंप्यूटर द्वारा चुने गए बिंदुओं के बजाय कस्बों और गाँवों की शीटें पूछें, जो उनके GPS निर्देशांक से मिलती हैं</translation>
    </message>
    <message>
        <source>Which %1 sheet holds %2?</source>
        <translation>%2 किस %1 शीट में है?</translation>
    </message>
    <message>
        <source>%1 N, %2 E</source>
        <comment>latitude, longitude</comment>
        <translation>%1&#xa0;उ., %2&#xa0;पू.</translation>
    </message>
    <message>
        <source>WGS 84: %1</source>
        <translation>WGS 84: %1</translation>
    </message>
    <message>
        <source>Everest (old-series maps): %1 (WGS 84: %2)</source>
        <translation>एवरेस्ट (पुरानी शृंखला के मानचित्र): %1 (WGS 84: %2)</translation>
    </message>
    <message>
        <source>Right! It is usually written %1.</source>
        <translation>सही! इसे प्रायः %1 लिखा जाता है।</translation>
    </message>
    <message numerus="yes">
        <source>the answer should have %n parts, like %1</source>
        <translation>
            <numerusform>उत्तर का %n भाग होना चाहिए, जैसे %1</numerusform>
            <numerusform>उत्तर के %n भाग होने चाहिए, जैसे %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>प्रश्न:</translation>
    </message>
    <message>
        <source>&amp;New question</source>
        <translation>नया प्रश्न (&amp;N)</translation>
    </message>
</context>
<context>
    <name>quadrivo::RouteWindow</name>
    <message>
        <source>Save the list of sheets</source>
        <translation>शीटों की सूची सहेजें</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot save the list in &quot;%1&quot;: %2.</source>
        <translation>सूची &quot;%1&quot; में नहीं सहेजी जा सकी: %2।</translation>
    </message>
    <message>
        <source>Save the sheets&apos; outlines</source>
        <translation>शीटों की रूपरेखाएँ सहेजें</translation>
    </message>
    <message>
        <source>Cannot save the outlines in &quot;%1&quot;: %2.</source>
        <translation>रूपरेखाएँ &quot;%1&quot; में नहीं सहेजी जा सकीं: %2।</translation>
    </message>
    <message>
        <source>One sheet beyond mainland India and Nepal cannot be placed in WGS 84 and was left out.</source>
        <translation>मुख्य भूमि भारत और नेपाल से बाहर की एक शीट WGS 84 में नहीं रखी जा सकती, इसलिए छोड़ दी गई।</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets beyond mainland India and Nepal cannot be placed in WGS 84 and were left out.</source>
        <translation>
            <numerusform>मुख्य भूमि भारत और नेपाल से बाहर की %n शीट WGS 84 में नहीं रखी जा सकती, इसलिए छोड़ दी गई।</numerusform>
            <numerusform>मुख्य भूमि भारत और नेपाल से बाहर की %n शीटें WGS 84 में नहीं रखी जा सकतीं, इसलिए छोड़ दी गईं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Sheets of a route</source>
        <translation>मार्ग की शीटें</translation>
    </message>
    <message>
        <source>Sheets of %1</source>
        <translation>%1 की शीटें</translation>
    </message>
    <message>
        <source>S&amp;eries:</source>
        <translation>शृंखला (&amp;E):</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>मापनी (&amp;C):</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>शृंखला</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>मापनी</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>शीट</translation>
    </message>
    <message>
        <source>km</source>
        <translation>किमी</translation>
    </message>
    <message>
        <source>Area %</source>
        <translation>क्षेत्र %</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>बिंदु</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>फ़ीचर</translation>
    </message>
    <message>
        <source>Sheets the file&apos;s features touch</source>
        <translation>वे शीटें जिन्हें फ़ाइल के फ़ीचर छूते हैं</translation>
    </message>
    <message>
        <source>Enter or a double click runs the walkthrough for a point of the route on the sheet</source>
        <translation>Enter या डबल-क्लिक से शीट पर मार्ग के एक बिंदु का प्रदर्शन चलता है</translation>
    </message>
    <message>
        <source>No sheets can be listed.</source>
        <translation>कोई शीट सूची में नहीं आ सकती।</translation>
    </message>
    <message>
        <source>One sheet at %1.</source>
        <translation>%1 पर एक शीट।</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets at %1.</source>
        <translation>
            <numerusform>%1 पर %n शीट।</numerusform>
            <numerusform>%1 पर %n शीटें।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 km of route in all.</source>
        <translation>कुल %1 किमी मार्ग।</translation>
    </message>
    <message>
        <source>&amp;Walkthrough</source>
        <translation>प्रदर्शन (&amp;W)</translation>
    </message>
    <message>
        <source>Run the walkthrough for a point of the route on the sheet chosen (Alt+W, Enter)</source>
        <translation>चुनी गई शीट पर मार्ग के एक बिंदु का प्रदर्शन चलाएँ (Alt+W, Enter)</translation>
    </message>
    <message>
        <source>Save &amp;list…</source>
        <translation>सूची सहेजें (&amp;L)…</translation>
    </message>
    <message>
        <source>Save the list as a CSV file (Alt+L)</source>
        <translation>सूची को CSV फ़ाइल के रूप में सहेजें (Alt+L)</translation>
    </message>
    <message>
        <source>Save &amp;outlines…</source>
        <translation>रूपरेखाएँ सहेजें (&amp;O)…</translation>
    </message>
    <message>
        <source>Save the outlines of the sheets as GeoJSON or KML for a GIS (Alt+O)</source>
        <translation>GIS के लिए शीटों की रूपरेखाएँ GeoJSON या KML में सहेजें (Alt+O)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Close this window (Esc)</source>
        <translation>यह विंडो बंद करें (Esc)</translation>
    </message>
</context>
<context>
    <name>quadrivo::TAboutBox</name>
    <message>
        <source>the Quadrivo developers</source>
        <translation>Quadrivo के विकासकर्ता</translation>
    </message>
    <message>
        <source>Software For Learning</source>
        <translation>सीखने के लिए सॉफ़्टवेयर</translation>
    </message>
    <message>
        <source>Numbering System of Topographical Maps</source>
        <translation>स्थलाकृतिक मानचित्रों की संख्यांकन पद्धति</translation>
    </message>
    <message>
        <source>See README for licences</source>
        <translation>लाइसेंस README में देखें</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>द्वारा विकसित</translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation>दिसंबर 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Outline: @svg-maps/india 2.0.0; places: GeoNames.org; CC BY 4.0</source>
        <translation>रेखा मानचित्र: @svg-maps/india 2.0.0; स्थान: GeoNames.org; CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>quadrivo::TForm1</name>
    <message>
        <source>Numbering System of Topographical Maps</source>
        <translation>स्थलाकृतिक मानचित्रों की संख्यांकन पद्धति</translation>
    </message>
</context>
<context>
    <name>quadrivo::TMainForm</name>
    <message>
        <source>Input</source>
        <translation>प्रविष्टि</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>अंश</translation>
    </message>
    <message>
        <source>Minuts</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>सेकंड</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>अक्षांश</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>देशांतर</translation>
    </message>
    <message>
        <source>Steps for Calculation</source>
        <translation>गणना के चरण</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>गति</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>धीमी</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>तेज़</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>शृंखला</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>पुरानी</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ओपन</translation>
    </message>
    <message>
        <source>The series whose sheet numbers the walkthrough finds: the old series of the India and Adjacent Countries maps, or the Open Series sold today</source>
        <translation>वह शृंखला जिसकी शीट संख्याएँ प्रदर्शन ज्ञात करता है: भारत एवं समीपवर्ती देश मानचित्रों की पुरानी शृंखला, या आज बिकने वाली ओपन सीरीज़</translation>
    </message>
    <message>
        <source>Sheet Number</source>
        <translation>शीट संख्या</translation>
    </message>
    <message>
        <source>Pr&amp;actice...</source>
        <translation>अभ्यास (&amp;A)...</translation>
    </message>
    <message>
        <source>START</source>
        <translation>आरंभ (S)</translation>
    </message>
    <message>
        <source>Open Series: %1</source>
        <translation>ओपन सीरीज़: %1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला (N)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>अंश</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>सेकंड</translation>
    </message>
    <message>
        <source>%1, %2–%3</source>
        <translation>%1, %2–%3</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>चित्र एन्कोड नहीं हो सका</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2.</source>
        <translation>फ़ाइल &quot;%1&quot; नहीं बन सकी: %2।</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>अमान्य प्रविष्टि</translation>
    </message>
    <message>
        <source>Everest (old-series maps)</source>
        <translation>एवरेस्ट (पुरानी शृंखला के मानचित्र)</translation>
    </message>
    <message>
        <source>WGS 84 (GPS, Open Series maps)</source>
        <translation>WGS 84 (GPS, ओपन सीरीज़ के मानचित्र)</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>डेटम</translation>
    </message>
    <message>
        <source>The datum of the point in the fields. Old-series maps are drawn on the Everest datum; GPS receivers, phones and the Open Series maps use WGS 84. The same ground point has coordinates up to some 700 m apart in the two.</source>
        <translation>खानों में दिए बिंदु का डेटम। पुरानी शृंखला के मानचित्र एवरेस्ट डेटम पर बने हैं; GPS रिसीवर, फ़ोन और ओपन सीरीज़ के मानचित्र WGS 84 अपनाते हैं। ज़मीन पर एक ही बिंदु के निर्देशांक दोनों में लगभग 700 मीटर तक अलग हो सकते हैं।</translation>
    </message>
    <message>
        <source>Find a place…</source>
        <translation>स्थान खोजें…</translation>
    </message>
    <message>
        <source>Find a place</source>
        <translation>स्थान खोजें</translation>
    </message>
    <message>
        <source>Type a town&apos;s or village&apos;s name (Ctrl+F) and choose it from the list: its GPS coordinate fills the fields, in WGS 84</source>
        <translation>किसी कस्बे या गाँव का नाम लिखें (Ctrl+F) और उसे सूची से चुनें: उसका GPS निर्देशांक, WGS 84 में, खानों में भर जाता है</translation>
    </message>
    <message>
        <source>The Open Series walkthrough needs the point in WGS 84, but %1.</source>
        <translation>ओपन सीरीज़ के प्रदर्शन को बिंदु WGS 84 में चाहिए, पर %1।</translation>
    </message>
    <message>
        <source>The old-series walkthrough needs the point on the Everest datum, but %1.</source>
        <translation>पुरानी शृंखला के प्रदर्शन को बिंदु एवरेस्ट डेटम पर चाहिए, पर %1।</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 में %2</translation>
    </message>
    <message>
        <source>%1: no transformation holds here</source>
        <translation>%1: यहाँ कोई रूपांतरण लागू नहीं</translation>
    </message>
    <message>
        <source>The same ground point in %1, to the second that holds it</source>
        <translation>ज़मीन का यही बिंदु %1 में (पूरे सेकंड तक, भिन्न छोड़कर)</translation>
    </message>
    <message>
        <source>No transformation holds here, so only the %1 numbers are known.</source>
        <translation>यहाँ कोई रूपांतरण लागू नहीं होता, इसलिए केवल %1 की संख्याएँ ज्ञात हैं।</translation>
    </message>
    <message>
        <source>old-series</source>
        <translation>पुरानी शृंखला</translation>
    </message>
    <message>
        <source>Open Series</source>
        <translation>ओपन सीरीज़</translation>
    </message>
    <message>
        <source>Read straight off, this GPS point gives %1; on the old series&apos; Everest datum it lies in %2.</source>
        <translation>GPS निर्देशांक को पुरानी शृंखला के ग्रिड पर सीधे पढ़ें तो बिंदु %1 में पड़ता है, पर एवरेस्ट डेटम पर यह %2 में है।</translation>
    </message>
    <message>
        <source>Read straight off, this point gives %1; in the Open Series&apos; WGS 84 it lies in %2.</source>
        <translation>एवरेस्ट निर्देशांक को ओपन सीरीज़ के ग्रिड पर सीधे पढ़ें तो बिंदु %1 में पड़ता है, पर WGS 84 में यह %2 में है।</translation>
    </message>
    <message>
        <source>Cannot read %1 as a latitude and longitude; paste, for example, 28.6, 77.2495 or 28°36&apos;N 77°14&apos;58&quot;E.</source>
        <translation>%1 को अक्षांश और देशांतर के रूप में नहीं पढ़ा जा सकता; उदाहरण के लिए 28.6, 77.2495 या 28°36&apos;&#xa0;उ. 77°14&apos;58&quot;&#xa0;पू. चिपकाएँ।</translation>
    </message>
    <message>
        <source>The point %1 lies beyond the fields: latitude %2° to %3° N, longitude %4° to %5° E.</source>
        <translation>बिंदु %1 खानों के दायरे से बाहर है: खाने %2°&#xa0;से&#xa0;%3°&#xa0;उ. तक के अक्षांश और %4°&#xa0;से&#xa0;%5°&#xa0;पू. तक के देशांतर लेते हैं।</translation>
    </message>
    <message>
        <source>%1 lies beyond the fields&apos; latitudes and longitudes.</source>
        <translation>%1 खानों में आने वाले अक्षांशों और देशांतरों से बाहर है।</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts</source>
        <translation>प्रोग्राम के पाठों की भाषा</translation>
    </message>
    <message>
        <source>Start or next step</source>
        <translation>आरंभ या अगला चरण</translation>
    </message>
    <message>
        <source>Start the walkthrough, or go on to the next step (Alt+S, Alt+N)</source>
        <translation>प्रदर्शन आरंभ करें, या अगले चरण पर जाएँ (Alt+S, Alt+N)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>पिछला (P)</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>पिछला चरण</translation>
    </message>
    <message>
        <source>Show the previous step again (Alt+P)</source>
        <translation>पिछला चरण फिर से दिखाएँ (Alt+P)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>दोहराएँ (R)</translation>
    </message>
    <message>
        <source>Repeat step</source>
        <translation>चरण दोहराएँ</translation>
    </message>
    <message>
        <source>Show this step again (Alt+R)</source>
        <translation>यह चरण फिर से दिखाएँ (Alt+R)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें (C)</translation>
    </message>
    <message>
        <source>Start over with the index map (Alt+C)</source>
        <translation>सूचक मानचित्र से फिर शुरू करें (Alt+C)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण (D)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बंद करें (X)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय (B)</translation>
    </message>
    <message>
        <source>Save sheet outline…</source>
        <translation>शीट की रूपरेखा सहेजें…</translation>
    </message>
    <message>
        <source>The number of the sheet found. Right-click it, or press Ctrl+Shift+S, to save its outline as GeoJSON or KML for a GIS</source>
        <translation>ज्ञात की गई शीट की संख्या। इसकी रूपरेखा को GIS के लिए GeoJSON या KML के रूप में सहेजने के लिए इस पर राइट-क्लिक करें, या Ctrl+Shift+S दबाएँ</translation>
    </message>
    <message>
        <source>Save sheet outline</source>
        <translation>शीट की रूपरेखा सहेजें</translation>
    </message>
    <message>
        <source>Cannot save the outline of %1 in &quot;%2&quot;: %3.</source>
        <translation>%1 की रूपरेखा &quot;%2&quot; में नहीं सहेजी जा सकी: %3।</translation>
    </message>
    <message>
        <source>Exact: %1 N %2 E</source>
        <translation>सटीक: %1&#xa0;उ. %2&#xa0;पू.</translation>
    </message>
    <message>
        <source>The numbers come from the point exactly as given; the fields show the second that holds it, which lies in the same sheets.</source>
        <translation>संख्याएँ बिंदु से ठीक वैसे ही निकाली जाती हैं जैसा वह दिया गया; खाने उस सेकंड को दिखाते हैं जिसमें बिंदु है, जो उन्हीं शीटों में पड़ता है।</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1 है।</translation>
    </message>
    <message>
        <source>Near an edge: %1 or %2 at %3 and larger scales; the datum shift is known only to about %4 m.</source>
        <translation>सीमा के पास: %3 और उससे बड़ी मापनी पर %1 या %2; डेटम का अंतर केवल लगभग %4 मीटर की सटीकता से ज्ञात है।</translation>
    </message>
    <message>
        <source>Whole degrees of latitude north, %1 to %2</source>
        <translation>उत्तरी अक्षांश के पूरे अंश, %1&#xa0;से&#xa0;%2</translation>
    </message>
    <message>
        <source>Minutes of the latitude, %1 to %2</source>
        <translation>अक्षांश के मिनट, %1&#xa0;से&#xa0;%2</translation>
    </message>
    <message>
        <source>Seconds of the latitude, %1 to %2</source>
        <translation>अक्षांश के सेकंड, %1&#xa0;से&#xa0;%2</translation>
    </message>
    <message>
        <source>Whole degrees of longitude east, %1 to %2</source>
        <translation>पूर्वी देशांतर के पूरे अंश, %1&#xa0;से&#xa0;%2</translation>
    </message>
    <message>
        <source>Minutes of the longitude, %1 to %2</source>
        <translation>देशांतर के मिनट, %1&#xa0;से&#xa0;%2</translation>
    </message>
    <message>
        <source>Seconds of the longitude, %1 to %2</source>
        <translation>देशांतर के सेकंड, %1&#xa0;से&#xa0;%2</translation>
    </message>
    <message>
        <source>Sheet number</source>
        <translation>शीट संख्या</translation>
    </message>
    <message>
        <source>Sheet number %1</source>
        <translation>शीट संख्या %1</translation>
    </message>
    <message>
        <source>Everest for points read off old-series maps, WGS 84 for GPS positions and the Open Series maps</source>
        <translation>पुरानी शृंखला के मानचित्रों से पढ़े गए बिंदुओं के लिए एवरेस्ट, GPS स्थितियों और ओपन सीरीज़ मानचित्रों के लिए WGS 84</translation>
    </message>
    <message>
        <source>Type a place&apos;s name and choose it from the list: its coordinates fill the fields. Ctrl+F comes here from anywhere in the window</source>
        <translation>किसी स्थान का नाम लिखें और सूची में से उसे चुनें: उसके निर्देशांक खानों में भर जाते हैं। विंडो में कहीं से भी Ctrl+F यहाँ लाता है</translation>
    </message>
    <message>
        <source>The point in the other datum, or the point exactly as given when it is finer than the fields&apos; seconds</source>
        <translation>दूसरे डेटम में बिंदु, या बिंदु ठीक जैसा दिया गया, जब वह खानों के सेकंड से अधिक सूक्ष्म हो</translation>
    </message>
    <message>
        <source>A note on what the datums mean for the point&apos;s sheets, or why something could not be done</source>
        <translation>बिंदु की शीटों के लिए डेटम का क्या अर्थ है, या कोई काम क्यों नहीं हो सका, इस पर टिप्पणी</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>व्याख्या</translation>
    </message>
    <message>
        <source>What the walkthrough shows at this step and what to do next</source>
        <translation>इस चरण में प्रदर्शन क्या दिखाता है और आगे क्या करें</translation>
    </message>
    <message>
        <source>The sheet number found so far. Ctrl+Shift+S saves the sheet&apos;s outline</source>
        <translation>अब तक ज्ञात शीट संख्या। Ctrl+Shift+S शीट की रूपरेखा सहेजता है</translation>
    </message>
    <message>
        <source>Map and sheet diagrams</source>
        <translation>मानचित्र और शीट आरेख</translation>
    </message>
    <message>
        <source>The index map, or the diagram of the sheet being divided. Clicking the idle map picks the point under the mouse; the wheel zooms</source>
        <translation>सूचक मानचित्र, या बाँटी जा रही शीट का आरेख। खाली मानचित्र पर क्लिक करने से माउस के नीचे का बिंदु चुना जाता है; व्हील से ज़ूम होता है</translation>
    </message>
    <message>
        <source>The steps of the walkthrough, each described as done, running or still to come</source>
        <translation>प्रदर्शन के चरण, हर एक पूरा, चल रहा या अभी बाकी के रूप में</translation>
    </message>
    <message>
        <source>How fast the walkthrough&apos;s pictures move</source>
        <translation>प्रदर्शन के चित्र कितनी तेज़ी से चलते हैं</translation>
    </message>
    <message>
        <source>Speed of the walkthrough&apos;s pictures</source>
        <translation>प्रदर्शन के चित्रों की गति</translation>
    </message>
    <message>
        <source>The map series whose sheet numbers the walkthrough finds</source>
        <translation>वह मानचित्र शृंखला जिसकी शीट संख्याएँ प्रदर्शन ज्ञात करता है</translation>
    </message>
    <message>
        <source>Opens a window for practice in finding sheet numbers (Alt+A)</source>
        <translation>शीट संख्याएँ ज्ञात करने के अभ्यास की विंडो खोलता है (Alt+A)</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not %4.</source>
        <translation>खाना ‘%1’ %2&#xa0;से&#xa0;%3 तक की पूर्ण संख्या लेता है, %4 नहीं।</translation>
    </message>
    <message>
        <source>an empty field</source>
        <translation>खाली खाना</translation>
    </message>
    <message>
        <source>Not while the picture is being drawn: it works again when the drawing ends.</source>
        <translation>चित्र बनते समय नहीं: चित्र पूरा होने पर यह फिर काम करेगा।</translation>
    </message>
    <message>
        <source>No sheet has been found yet, so there is no outline to save: run a walkthrough with START first.</source>
        <translation>अभी तक कोई शीट ज्ञात नहीं हुई, इसलिए सहेजने को कोई रूपरेखा नहीं है: पहले ‘आरंभ’ बटन से प्रदर्शन चलाएँ।</translation>
    </message>
    <message numerus="yes">
        <source>%n places are called %1: choose one from the list.</source>
        <translation>
            <numerusform>%n स्थान का नाम %1 है: सूची में से एक चुनें।</numerusform>
            <numerusform>%n स्थानों का नाम %1 है: सूची में से एक चुनें।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 The field now shows 0.</source>
        <translation>%1 खाना अब 0 दिखाता है।</translation>
    </message>
    <message>
        <source>The Open Series sheets are read straight off this GPS point.</source>
        <translation>ओपन सीरीज़ की शीटें इस GPS बिंदु से सीधे पढ़ी जाती हैं।</translation>
    </message>
    <message>
        <source>The old-series sheets are read straight off this point.</source>
        <translation>पुरानी शृंखला की शीटें इस बिंदु से सीधे पढ़ी जाती हैं।</translation>
    </message>
    <message>
        <source>Save the outline of the sheet found as GeoJSON or KML for a GIS (Ctrl+Shift+S)</source>
        <translation>ज्ञात शीट की रूपरेखा GIS के लिए GeoJSON या KML में सहेजें (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Still to come</source>
        <translation>अभी बाकी</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>चल रहा है</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>पूरा</translation>
    </message>
    <message>
        <source>Read how the map sheets are numbered (Alt+D, F1)</source>
        <translation>पढ़ें कि मानचित्र शीटों की संख्याएँ कैसे तय होती हैं (Alt+D, F1)</translation>
    </message>
    <message>
        <source>End the program (Alt+X)</source>
        <translation>प्रोग्राम बंद करें (Alt+X)</translation>
    </message>
    <message>
        <source>About this program (Alt+B)</source>
        <translation>इस प्रोग्राम का परिचय (Alt+B)</translation>
    </message>
    <message>
        <source>The point&apos;s own sheet in the Open Series at this scale, from its WGS 84 coordinate</source>
        <translation>इस मापनी पर ओपन सीरीज़ में बिंदु की अपनी शीट, उसके WGS 84 निर्देशांक से</translation>
    </message>
    <message>
        <source>Practise finding sheet numbers of random points (Alt+A)</source>
        <translation>कंप्यूटर द्वारा चुने गए किसी भी बिंदु की शीट संख्याएँ ज्ञात करने का अभ्यास करें (Alt+A)</translation>
    </message>
    <message>
        <source>Open route or area…</source>
        <translation>मार्ग या क्षेत्र खोलें…</translation>
    </message>
    <message>
        <source>Open a GPX, KML, GeoJSON, Shapefile or GeoPackage file and list the sheets its route, area or points need (Ctrl+O)</source>
        <translation>GPX, KML, GeoJSON, Shapefile या GeoPackage फ़ाइल खोलें और उसके मार्ग, क्षेत्र या बिंदुओं के लिए ज़रूरी शीटों की सूची देखें (Ctrl+O)</translation>
    </message>
    <message>
        <source>Open route or area</source>
        <translation>मार्ग या क्षेत्र खोलें</translation>
    </message>
    <message>
        <source>GIS files (*.gpx *.kml *.kmz *.geojson *.json *.shp *.gpkg *.fgb *.tab);;All files (*)</source>
        <translation>GIS फ़ाइलें (*.gpx *.kml *.kmz *.geojson *.json *.shp *.gpkg *.fgb *.tab);;सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a field&apos;s name: Latitude degrees</comment>
        <translation>%1 के %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence&apos;s end</comment>
        <translation>%1।</translation>
    </message>
</context>
</TS>
