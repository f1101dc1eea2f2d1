#pragma once
// The program's windows, created once by the program block in this order and
// alive until it ends; windows reach each other through these.
class TForm1;
class TForm6;
class TForm7;
class TForm5;
class TForm3;

extern TForm1 *Form1;
extern TForm6 *Form6;
extern TForm7 *Form7;
extern TForm5 *Form5;
extern TForm3 *Form3;
