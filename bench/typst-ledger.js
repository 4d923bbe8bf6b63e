// SPDX-License-Identifier: MIT
// Lays out FOLDER/ledger.typ (which reads FOLDER/ledger.csv) to PDF with
// Typst's compiler in this one warm node process: the compiler is made and
// the document compiled once before the clock starts, then RUNS timed
// compilations follow, each with the compiler's caches emptied first so that
// none reuses the last one's layout. Prints the seconds of each run, one a line.
//   node typst-ledger.js MODULES_FOLDER FOLDER RUNS FONT_FOLDER
'use strict';
const path = require('path');
const fs = require('fs');
const [modules, folder, runs, fonts] = process.argv.slice(2);
const {NodeCompiler} = require(path.join(modules, 'node_modules', '@myriaddreamin', 'typst-ts-node-compiler'));

const compiler = NodeCompiler.create({workspace: folder, fontArgs: [{fontPaths: [fonts]}]});
const main = {
    mainFilePath: path.join(folder, 'ledger.typ')
};
const render = () => {
    const pdf = compiler.pdf(main);
    if (!pdf || pdf.length === 0) throw new Error('Typst wrote no PDF');
    return pdf;
};
fs.writeFileSync(path.join(folder, 'typst.pdf'), render());
for (let i = 0; i < Number(runs); ++i) {
    compiler.evictCache(0);
    const start = process.hrtime.bigint();
    render();
    console.log(Number(process.hrtime.bigint() - start) / 1e9);
}
