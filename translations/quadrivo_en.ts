<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the sheet numbers of the point LAT LON at every scale, old series and Open Series.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder for the pictures of --walkthrough (step0.png …).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client area of the window for --walkthrough (default and smallest 969x746).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed of --walkthrough: slow, normal or fast (default fast).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrivo shows, step by step, how the number of the topographical map sheet that holds a point is found.
LAT and LON are written 24:25:0, 24°25&apos;0&quot; or 24.4167 (degrees north and east).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>latitude: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longitude: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--walkthrough needs --out DIR, --pdf FILE or both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--out and --pdf need a name, not an empty one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT up to 8000x8000, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size %1 cannot hold the picture; the smallest size that works is %2x%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--speed must be slow, normal or fast, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to do; see quadrivo --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels per design pixel of the pictures of --walkthrough, 1 to 4 (default 1); 2 draws them at twice the resolution, for print and a sharper handout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale must be a number from 1 to 4, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no coordinate given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coordinate must not be negative in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number is too long in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1 as degrees, minutes and seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degrees must be 0 to 360 in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes must be 0 to 59 in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds must be 0 to 59 in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sheet number given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1 as a sheet number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1 sheet is numbered %2; the index runs from %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a block letter A to P after %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block letter must be A to P in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block number must be 1 to 16 in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quarter must be NW, NE, SW or SE in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sheet %1 lies outside the area the index map covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number the numbering rules give</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>band letter must be B to J (4° to 40° N) in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a zone number after the band letter in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zone must be 41 to 47 (64° to 100° E) in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square letter must be A to X in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square %1 lies outside 64° to 100° E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number the Open Series gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the edges and scale of the sheet NUMBER (45H/7/NE, G43X12NE, G43X12Y, …).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the other series&apos; number or numbers for the ground of the sheet NUMBER (45H/7 gives G43T7, G43 gives 45 and 54).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the old series has no %2 sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the Open Series has no %2 sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no old-series sheet covers this ground; the index map leaves it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a quarter NW, NE, SW or SE or a 1:10,000 square letter A to Y after the block number in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series whose walkthrough --walkthrough runs: old (four steps, the default) or open (the Open Series&apos; five steps).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the walkthrough&apos;s steps for LAT LON without a window (four, or five with --series open); needs --out, --pdf or both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum of LAT LON: everest (the old-series maps&apos;, the default) or wgs84 (GPS receivers&apos;, phones&apos; and the Open Series maps&apos;). Each series&apos; numbers come from the point in its own datum. With --bounds, also print the sheet&apos;s corners in this datum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the point as a WGS 84 UTM position instead of LAT LON: --utm ZONE EASTING NORTHING, e.g. --utm 43N 541213 2700832 (metres; a band letter such as 43R is read too).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point, for --sheet and --walkthrough (or --utm ZONE EASTING NORTHING).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--datum must be everest or wgs84, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--utm positions are WGS 84, not Everest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--utm needs ZONE EASTING NORTHING, e.g. --utm 43N 541213 2700832</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; as a UTM zone: 1 to 60, with N or a band letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or %1 (near an edge)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1 corners: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WGS 84</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no datum transformation holds here: the shift between Everest and WGS 84 (EPSG:1156) is known for mainland India and Nepal only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no datum transformation holds here: the shift between Everest and WGS 84 (EPSG:1156) leaves out the Andaman and Nicobar and the Lakshadweep islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no transformation between these datums is known here, only a zero shift, which would be wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the datum transformation could not be loaded (PROJ and its database, proj.db, are needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a UTM position: the zone is 1 to 60, the easting and northing are metres within the zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>old-series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 numbers are not given, because %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2 at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The datum moves this point to another sheet: its Everest coordinate, read straight off the Open Series grid, gives %1 at %2, but in WGS 84, which the Open Series maps use, it lies in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The datum moves this point to another sheet: its WGS 84 coordinate, read straight off the old-series grid, gives %1 at %2, but on the Everest datum the old-series maps are drawn on, it lies in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the point as a place&apos;s name instead of LAT LON (WGS 84, GeoNames); alone, print the place and its sheet numbers. Add the state where names repeat: --place &quot;Manali, Himachal Pradesh&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--place gives the point alone, in WGS 84: no LAT LON, --utm or --datum everest beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the texts: hi (Hindi) or en (English); without it, the remembered choice, else the system&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang must be hi or en, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row is too long; the rest of it was left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>datum must be everest or wgs84, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a place is given in WGS 84, not Everest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no lat and lon, nor a place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>several places are named %1; add the state, e.g. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the input is empty; it needs a header line such as lat,lon or name,place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the input could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header names neither lat and lon nor place columns: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the input could not be read to its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write sheet outlines in WGS 84 for a GIS, FORMAT geojson or kml: the sheet NUMBER, with --neighbours its eight neighbours too, or with --box SOUTH WEST NORTH EAST --scale 1:50000 --series old|open every sheet of that scale in the box (decimal degrees, in the series&apos; own datum).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export NUMBER: the sheet and its eight neighbours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export: every sheet that shares ground with the box SOUTH WEST NORTH EAST (at most 100,000).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the sheet numbers of both series to every row of a CSV FILE (- for standard input) whose header names lat,lon (or place), and optionally name and datum (everest or wgs84 a row).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File for --export or --batch, written whole or not at all (default: standard output).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--batch takes one FILE and nothing after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export must be geojson or kml, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export takes a sheet NUMBER or --box, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs a sheet NUMBER, or --box SOUTH WEST NORTH EAST with --scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--neighbours goes with a sheet NUMBER, not with --box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale goes with --box (or --walkthrough)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--box needs four numbers, SOUTH WEST NORTH EAST in decimal degrees, e.g. --box 24 73 25 74.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--box is SOUTH WEST NORTH EAST: the south edge must not lie north of the north edge, nor the west east of the east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale %1 is no scale of that series; it has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--box needs --scale, one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be placed in WGS 84: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sheet asked for can be placed in WGS 84: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sheet of that series lies in the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>several places are named %1; add the state, e.g. --place &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the UTM band letter %1 does not hold this northing, which lies in band %2; give the zone with N (the northern hemisphere) or with the band&apos;s own letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the last part may have a fraction, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give only one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --sheet, --place, --bounds or --convert: print one JSON object instead of lines; its property names are the same in every language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--series must be %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the place %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1° to %2° N, %3° to %4° E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies outside the index map (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near a sheet edge: %1. The shift between Everest and WGS 84 is known only to about %2 m, so the sheet on either side may hold the point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this build of quadrivo has no window; see quadrivo --help for its commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is also a name of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no one place is named %1; did you mean: %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --cover: read only this layer of the file (again for more); by default every layer, but a GPX file&apos;s track_points and route_points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cover takes one FILE and nothing after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cover needs --scale, one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read GIS files: the GDAL library could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: it is not a GPX, KML, GeoJSON, Shapefile, GeoPackage, FlatGeobuf or MapInfo file, or it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no layer &quot;%2&quot;; its layers are %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the features of &quot;%1&quot; have no points, lines or areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coordinates of &quot;%1&quot; (%2) cannot be converted to WGS 84</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>are its longitude and latitude the wrong way round? GeoJSON and KML give the longitude first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the file read: --output and --pdf need other names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output and --pdf name the same file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open &quot;%1&quot;: its name is not UTF-8 text, which is how quadrivo reads file names; rename the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coordinates of &quot;%1&quot; are not degrees (such as %2), and it names no coordinate system they are in: a Shapefile&apos;s is in its .prj file, which must lie beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point %1 of &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point %1 of &quot;%2&quot; lies where the Open Series has no %3 sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point %1 of &quot;%2&quot; lies where the old series has no %3 sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an area of &quot;%1&quot; meets more than %2 sheets at %3: choose a smaller scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row &quot;-&quot; holds what lies beyond mainland India and Nepal, whose old-series sheets cannot be told: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the row has %n fields, the header %1</source>
        <translation>
            <numerusform>the row has %n field, the header %1</numerusform>
            <numerusform>the row has %n fields, the header %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rows have no sheet numbers or not all of them; their error column says why</source>
        <translation>
            <numerusform>%n of %1 rows has no sheet numbers or not all of them; its error column says why</numerusform>
            <numerusform>%n of %1 rows have no sheet numbers or not all of them; their error column says why</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the box meets %n sheets at %1; at most %2 are written at once: make the box smaller or the scale smaller</source>
        <translation>
            <numerusform>the box meets %n sheet at %1; at most %2 are written at once: make the box smaller or the scale smaller</numerusform>
            <numerusform>the box meets %n sheets at %1; at most %2 are written at once: make the box smaller or the scale smaller</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected two values, LAT and LON, but got %n</source>
        <translation>
            <numerusform>expected two values, LAT and LON, but got %n</numerusform>
            <numerusform>expected two values, LAT and LON, but got %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 S</source>
        <comment>a latitude south</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 N</source>
        <comment>a latitude north</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 W</source>
        <comment>a longitude west</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 E</source>
        <comment>a longitude east</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no display to open the window on (DISPLAY is not set, or cannot be reached). Without a window, quadrivo --sheet LAT LON prints the sheet numbers of a point, quadrivo --walkthrough LAT LON --out DIR or --pdf FILE draws the steps, and quadrivo --batch FILE numbers a CSV file; see quadrivo --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print every sheet at --scale (with --series old or open) that the features of a GIS FILE touch (GPX, KML, GeoJSON, Shapefile, GeoPackage; any coordinate system), a line each: NUMBER, the km of line on it (else the percentage of the areas, else the points), and how many features touch it, separated by tabs. With --export FORMAT, write those sheets&apos; outlines instead; with --pdf FILE, also a page for the classroom: the index map with the route and the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-page A4 handout of --walkthrough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf needs a name, not an empty one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no place is named %1; write the name in Roman or in Devanagari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <comment>before the last of the places a name also names</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the input could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you have no permission to change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you have no permission to write in its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1 N, %2 E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet number %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet numbers of the point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map sheet numbers of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrivo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding the map sheet numbers of a point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; on %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map outline derived from %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made with Quadrivo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sheets</source>
        <translation>
            <numerusform>%n sheet</numerusform>
            <numerusform>%n sheets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more sheets are not listed here: quadrivo --cover lists them all.</source>
        <translation>
            <numerusform>%n more sheet is not listed here: quadrivo --cover lists them all.</numerusform>
            <numerusform>%n more sheets are not listed here: quadrivo --cover lists them all.</numerusform>
        </translation>
    </message>
    <message>
        <source>km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheets a route needs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2 km of route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the index map: the route and its 1:1M sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheets and the route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets, in the order the route reaches them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence&apos;s end</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <source>cannot make the folder %1: %2 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the walkthrough refuses the point %1 (&quot;Invalid Input&quot;); its fields take latitudes %2° to %3° N and longitudes %4° to %5° E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the handout %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 N, %2 E</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepPlan</name>
    <message>
        <source>Enter the Latitude and Longitude of Point of Interest and Press Start Button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The programme will guide and show you how to find out the number of Topographical Maps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your point lies outside the area covered by this series of maps, so its sheets have no number (#).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your point now lies outside this sheet, so no block holds it. Press Clear to start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find 1:1M Sheet Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate your point using Latitude and Longitude value on Index Map of India and read the Index number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate 1:250,000 Sheet Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a rectangle representing 1:1M sheet and write corner Lat. Long.from Index map of India.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide the rectangle of 1:1M sheet into 16 parts by drawing 4 vertical and 4 horozontal lines at equall interval and write the lat. long. value for divisions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write alphabets from A to P in all 16 bloacks starting from left top in downward direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now locate input point i.e. lat. long. on the drawing and read the alphabet of the block. The sheet number for 1:250K scale will be index number and alphabet as given below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate 1:50,000 Sheet Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a rectangle representing 1:250K sheet and write corner Lat. Long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide the rectangle into 16 parts by drawing 4 vertical and 4 horozontal lines at equall interval and write the lat. long. value for divisions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write numbers from 1 to 16 in all 16 bloacks starting from left top in downward direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now locate input point i.e. lat. long. on the drawing and read the number of the block. The sheet number for 1:50K scale will be 1:250K sheet number and block number (1..16) as shown below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate 1:25,000 Sheet Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a rectangle representing 1:50K sheet and write corner Lat.Long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide the rectangle into 4 parts by dividing it into 2 equall vertical and horozontal divisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the lat. long. for divisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write NW, NE, SW and SE in the top left, top right, bottom left and bottom right blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now locate input point i.e. lat. long. on the drawing and read the directional letters from the block. The sheet number for 1:25K scale will be 1:50K sheet number and directional alphabet in block as shown below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The series was changed, so the walkthrough starts again from the Index Map. Press Start Button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find 1:1M Open Series Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate your point using Latitude and Longitude value on the Open Series index map. Read the letter of its 4 degree band of latitude (A from the equator) and the number of its 6 degree zone of longitude: together they are the sheet number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:250,000 Open Series Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a rectangle representing the 1:1M sheet, 6 degrees of longitude by 4 of latitude, and write corner Lat. Long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide it into 24 parts of one degree by 5 vertical and 3 horizontal lines and write their lat. long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write A to X across each row: A to F in the top row, S to X in the bottom row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now locate input point on the drawing and read the alphabet of its block: the 1:250K sheet number is the 1:1M sheet number and the alphabet, as shown below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:50,000 Open Series Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide the rectangle into 16 parts of 15 minutes by drawing 3 vertical and 3 horizontal lines at equal interval and write the lat. long. value for divisions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write numbers from 1 to 16 in all 16 blocks starting from left top in downward direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now locate input point i.e. lat. long. on the drawing and read the number of the block. The sheet number for 1:50K scale will be the 1:250K sheet number and block number (1..16) as shown below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:25,000 Open Series Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a rectangle representing 1:50K sheet and write corner Lat. Long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide the rectangle into 4 parts by dividing it into 2 equal vertical and horizontal divisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now locate input point i.e. lat. long. on the drawing and read the directional letters from the block. The sheet number for 1:25K scale will be the 1:50K sheet number and the directional letters as shown below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:10,000 Open Series Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the 1:50K sheet again (the 1:10K sheets divide it, not the 1:25K one) and write corner Lat. Long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide it into 25 parts of 3 minutes by 4 vertical and 4 horizontal lines and write their lat. long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write A to Y across each row: A to E in the top row, U to Y in the bottom row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now locate input point on the drawing and read the alphabet of its block: the 1:10K sheet number is the 1:50K sheet number and the alphabet, as shown below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point was changed, so the walkthrough starts again from the first step for the new point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known here (no datum shift)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>the name must end in .geojson (GeoJSON) or .kml (KML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sheet cannot be placed in WGS 84: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sheet can be placed in WGS 84: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadrivo::PlaceSearchModel</name>
    <message>
        <source>Nepal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a country outside India</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies in %2, which the Open Series does not cover: it has no Open Series sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none in Nepal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none outside India</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No place is called %1. Did you mean:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No place is called %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the name in Roman or in Devanagari.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadrivo::PracticeWindow</name>
    <message>
        <source>%1° %2&apos; %3&quot;</source>
        <comment>degrees, minutes and seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <comment>column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <comment>column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third</source>
        <comment>column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top</source>
        <comment>row</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>row</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <comment>row</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third</source>
        <comment>row</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point is in the %1 column and %2 row of sheet %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point is in the north-east quarter of sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point is in the north-west quarter of sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point is in the south-east quarter of sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point is in the south-west quarter of sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 index number should be %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point lies between %1° and %2° N and %3° and %4° E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 letter should be %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 number should be %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 quarter should be %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what is wrong: where to look</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer should be the index number alone, like %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer should have two parts, like %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer should have three parts, like %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer should have four parts, like %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice — Quadrivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the walkthrough for this point in the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude %1 N, Longitude %2 E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no sheet series %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the point lies outside the area the index map covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number should be written %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the sheet number first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not quite: the correct number is %1 — %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A step is running in the main window: press Show me again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>like %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sixth</source>
        <comment>column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>row</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 band letter and zone should be %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer should be the band letter and zone alone, like %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old series (45H/7/NE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Series (G43X12NE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;ries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask about &amp;places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask for the sheets of towns and villages, found by their GPS coordinate, rather than of random points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which %1 sheet holds %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 N, %2 E</source>
        <comment>latitude, longitude</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WGS 84: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everest (old-series maps): %1 (WGS 84: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right! It is usually written %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the answer should have %n parts, like %1</source>
        <translation>
            <numerusform>the answer should have %n part, like %1</numerusform>
            <numerusform>the answer should have %n parts, like %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New question</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadrivo::RouteWindow</name>
    <message>
        <source>Save the list of sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the list in &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the sheets&apos; outlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the outlines in &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One sheet beyond mainland India and Nepal cannot be placed in WGS 84 and was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sheets beyond mainland India and Nepal cannot be placed in WGS 84 and were left out.</source>
        <translation>
            <numerusform>%n sheet beyond mainland India and Nepal cannot be placed in WGS 84 and was left out.</numerusform>
            <numerusform>%n sheets beyond mainland India and Nepal cannot be placed in WGS 84 and were left out.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sheets of a route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;eries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets the file&apos;s features touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or a double click runs the walkthrough for a point of the route on the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sheets can be listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One sheet at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sheets at %1.</source>
        <translation>
            <numerusform>%n sheet at %1.</numerusform>
            <numerusform>%n sheets at %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 km of route in all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Walkthrough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the walkthrough for a point of the route on the sheet chosen (Alt+W, Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;list…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the list as a CSV file (Alt+L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;outlines…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the outlines of the sheets as GeoJSON or KML for a GIS (Alt+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadrivo::TAboutBox</name>
    <message>
        <source>the Quadrivo developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software For Learning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbering System of Topographical Maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See README for licences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline: @svg-maps/india 2.0.0; places: GeoNames.org; CC BY 4.0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadrivo::TForm1</name>
    <message>
        <source>Numbering System of Topographical Maps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadrivo::TMainForm</name>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps for Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;actice...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Series: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2–%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The series whose sheet numbers the walkthrough finds: the old series of the India and Adjacent Countries maps, or the Open Series sold today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everest (old-series maps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WGS 84 (GPS, Open Series maps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The datum of the point in the fields. Old-series maps are drawn on the Everest datum; GPS receivers, phones and the Open Series maps use WGS 84. The same ground point has coordinates up to some 700 m apart in the two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Open Series walkthrough needs the point in WGS 84, but %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old-series walkthrough needs the point on the Everest datum, but %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no transformation holds here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same ground point in %1, to the second that holds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transformation holds here, so only the %1 numbers are known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>old-series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read straight off, this GPS point gives %1; on the old series&apos; Everest datum it lies in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read straight off, this point gives %1; in the Open Series&apos; WGS 84 it lies in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1 as a latitude and longitude; paste, for example, 28.6, 77.2495 or 28°36&apos;N 77°14&apos;58&quot;E.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point %1 lies beyond the fields: latitude %2° to %3° N, longitude %4° to %5° E.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a place…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a town&apos;s or village&apos;s name (Ctrl+F) and choose it from the list: its GPS coordinate fills the fields, in WGS 84</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies beyond the fields&apos; latitudes and longitudes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the walkthrough, or go on to the next step (Alt+S, Alt+N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the previous step again (Alt+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this step again (Alt+R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start over with the index map (Alt+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sheet outline…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of the sheet found. Right-click it, or press Ctrl+Shift+S, to save its outline as GeoJSON or KML for a GIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sheet outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the outline of %1 in &quot;%2&quot;: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact: %1 N %2 E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers come from the point exactly as given; the fields show the second that holds it, which lies in the same sheets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near an edge: %1 or %2 at %3 and larger scales; the datum shift is known only to about %4 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole degrees of latitude north, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes of the latitude, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds of the latitude, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole degrees of longitude east, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes of the longitude, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds of the longitude, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everest for points read off old-series maps, WGS 84 for GPS positions and the Open Series maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a place&apos;s name and choose it from the list: its coordinates fill the fields. Ctrl+F comes here from anywhere in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point in the other datum, or the point exactly as given when it is finer than the fields&apos; seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note on what the datums mean for the point&apos;s sheets, or why something could not be done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the walkthrough shows at this step and what to do next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet number found so far. Ctrl+Shift+S saves the sheet&apos;s outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map and sheet diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index map, or the diagram of the sheet being divided. Clicking the idle map picks the point under the mouse; the wheel zooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The steps of the walkthrough, each described as done, running or still to come</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast the walkthrough&apos;s pictures move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed of the walkthrough&apos;s pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map series whose sheet numbers the walkthrough finds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a window for practice in finding sheet numbers (Alt+A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not while the picture is being drawn: it works again when the drawing ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sheet has been found yet, so there is no outline to save: run a walkthrough with START first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n places are called %1: choose one from the list.</source>
        <translation>
            <numerusform>%n place is called %1: choose it from the list.</numerusform>
            <numerusform>%n places are called %1: choose one from the list.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 The field now shows 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Open Series sheets are read straight off this GPS point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old-series sheets are read straight off this point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the outline of the sheet found as GeoJSON or KML for a GIS (Ctrl+Shift+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still to come</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read how the map sheets are numbered (Alt+D, F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the program (Alt+X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this program (Alt+B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point&apos;s own sheet in the Open Series at this scale, from its WGS 84 coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise finding sheet numbers of random points (Alt+A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open route or area…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a GPX, KML, GeoJSON, Shapefile or GeoPackage file and list the sheets its route, area or points need (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open route or area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIS files (*.gpx *.kml *.kmz *.geojson *.json *.shp *.gpkg *.fgb *.tab);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a field&apos;s name: Latitude degrees</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence&apos;s end</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
