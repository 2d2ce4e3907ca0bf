// The page's core: the whole Qt-free core, with its C functions (app/lessonapi.h,
// app/pressapi.h) exported to the page's script. Nothing runs at start.
int main()
{
    return 0;
}
